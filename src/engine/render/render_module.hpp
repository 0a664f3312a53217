#pragma once
// The 3D pass of every frame, in the window's GL context: the main camera's view of the scene's
// mesh renderers, lit by its lights, with the key light's shadow map. Opaque meshes are drawn
// front to back, then transparent ones back to front. The screen images and GUI are drawn over it
// by the GUI module, which is added after this one.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/module.hpp"
#include "engine/render/lit_shader.hpp"
#include "engine/render/mesh_cache.hpp"
#include "engine/render/program_cache.hpp"
#include "engine/render/shadow_map.hpp"
#include "engine/render/surface_texture_cache.hpp"

namespace pf {

class Engine;
class AssetCatalog;
class MaterialLibrary;
class MeshRenderer;
class Light;
class Camera;
struct Material;
class FramebufferCapture;

class RenderModule final : public Module {
 public:
  // Builds the programs and the shadow map in the current GL context (the programs' binaries kept
  // in `program_folder` between runs, when the driver offers them; empty: not kept); null with
  // `error` set when the driver refuses them. `capture` is told when frames begin and end.
  static std::unique_ptr<RenderModule> create(Engine& engine, const AssetCatalog& catalog,
                                              MaterialLibrary& materials, FramebufferCapture& capture,
                                              const std::filesystem::path& program_folder, std::string& error);

  // Frame bookkeeping of the screen capture.
  void begin_frame(Scene& scene) override;
  // Draws the 3D scene into the window at the engine's screen size.
  void draw(Scene& scene) override;
  // Draws the 3D scene again into the bound framebuffer at width x height (screen capture).
  void redraw(Scene& scene, int width, int height) override;
  // Takes the screenshots asked for during the frame.
  void end_frame(Scene& scene) override;

 private:
  RenderModule(Engine& engine, const AssetCatalog& catalog, MaterialLibrary& materials,
               FramebufferCapture& capture, const std::filesystem::path& program_folder);

  struct Item {
    const MeshRenderer* renderer = nullptr;
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    float depth = 0;  // distance along the camera's view, for sorting
  };

  void render(Scene& scene, int width, int height, GLint target);
  void gather(Scene& scene);
  void find_components(const Scene& scene);
  void draw_shadows(const Camera& camera, float aspect);
  void draw_items(const std::vector<Item>& items, bool blended);

  Engine& engine_;
  MaterialLibrary& materials_;
  FramebufferCapture& capture_;
  SurfaceTextureCache textures_;
  ProgramCache programs_;
  MeshCache meshes_;
  LitShader shader_;
  ShadowMap shadow_map_;

  // The cameras, lights and renderers of active objects in scene order, as found at the scene's
  // structure epoch: the scene's shape seldom changes, and finding them means a cast per component.
  std::vector<const Camera*> cameras_;
  std::vector<const Light*> scene_lights_;
  std::vector<const MeshRenderer*> renderers_;
  uint64_t found_scene_ = 0, found_epoch_ = 0;
  // Reused every frame, so drawing allocates nothing once the scene has been seen.
  std::vector<Item> opaque_, transparent_;
  std::vector<const Light*> lights_;
  const Camera* camera_ = nullptr;
  bool shadows_on_ = false;
  Mat4 light_view_projection_{1};
  float shadow_texel_world_ = 0;
};

}  // namespace pf

#pragma once
// The frame stages of screen images, screen labels and the immediate-mode GUI, over Dear ImGui.
// Picking: the topmost screen image under the pointer (highest depth, then latest in scene
// order), unless a GUI control takes the pointer. Drawing, after the 3D pass: the ImGui frame
// begins (display size = the engine's screen, delta = the unscaled frame time, input from the
// engine's Input), images and labels of active objects go down in depth order (then scene
// order), every active component's on_gui runs, and with GL the draw data is rendered.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/module.hpp"
#include "engine/gui/rect.hpp"

namespace pf {

class GuiModule final : public Module {
 public:
  // `has_gl`: a GL context (OpenGL 3.3 core or ES 3.0: the renderer serves both) is current when
  // draw runs.
  // `lays_out_without_gl`: without GL, screen images and labels still go into the draw data (for
  // checks of it); a headless game leaves them out, as nothing would ever show them. The GUI
  // pass runs either way. `cache_folder`: where a window keeps its baked font atlas between runs
  // (the data folder; empty: nowhere).
  GuiModule(bool has_gl, bool lays_out_without_gl = true, std::filesystem::path cache_folder = {});
  ~GuiModule() override;
  GuiModule(const GuiModule&) = delete;
  GuiModule& operator=(const GuiModule&) = delete;

  // A new scene starts with none of the old one's controls in the pointer's way.
  void scene_created(Scene& scene, const nlohmann::json& settings) override;
  ObjectRef pick(Scene& scene, Vec2 pointer, bool& blocked) override;
  bool picks_on_screen() const override { return true; }
  // Screen images are tried before 3D colliders.
  int pick_order() const override { return 0; }
  void draw(Scene& scene) override;
  // Screen capture: renders the last frame's draw data again into the bound framebuffer, scaled
  // to width x height pixels; no component's GUI pass runs again.
  void redraw(Scene& scene, int width, int height) override;
  // The centre of the object's screen image (else of its screen label).
  std::optional<Vec2> screen_point_of(const Object& object) const override;
  // "label": the screen label's text; "image": the screen image's texture name (null for none).
  void dump_object(const Object& object, nlohmann::json& entry) const override;
  // "gui": {"buttons": [{"frame", "text"}], "images": [{"frame", "object", "event"}]}: GUI
  // button presses and the pointer's presses and releases on screen images since the last dump.
  void dump(nlohmann::json& dump) override;

  // The texture ids the last frame's draw data used, in drawing order (for checks).
  std::vector<uintptr_t> drawn_texture_ids() const;
  // The box around every vertex of the last frame's draw data, screen pixels; empty when nothing
  // was drawn (for checks).
  Rect drawn_bounds() const;
  // The id a texture is drawn with (0 when missing); loads it when needed.
  uintptr_t texture_id(std::string_view name);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pf

// The 3D pass: gather what is visible, draw the key light's shadow map, then the lit meshes.
//   1. set-up (create)
//   2. the frame (draw, redraw, render)
//   3. gathering renderers, lights and the camera (gather)
//   4. the shadow pass (draw_shadows)
//   5. the lit pass (draw_items)
#include "engine/render/render_module.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/framebuffer_capture.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/shadow_fit.hpp"

namespace pf {

// Side of the shadow map in texels, handed to the map when the module is created.
static constexpr int kShadowMapSize = 1024;

// Colours in files are sRGB; lighting is done in linear light.
static Vec3 linear(const Vec3& srgb) {
  // Negative channels are raised to 0 first, since pow of a negative base with a fractional
  // exponent is undefined. A channel of 0.5 becomes about 0.22; 0 and 1 stay as they are.
  return glm::pow(glm::max(srgb, Vec3(0)), Vec3(2.2f));
}

// ---- 1. set-up ------------------------------------------------------------------------------

RenderModule::RenderModule(Engine& engine, const AssetCatalog& catalog, MaterialLibrary& materials,
                           FramebufferCapture& capture, const std::filesystem::path& program_folder)
    : engine_(engine), materials_(materials), capture_(capture), textures_(catalog), programs_(program_folder) {}

// The constructor is private, so make_unique cannot reach it. When a step fails, the half-built
// module is destroyed on return and the error gets a prefix telling which step it was.
std::unique_ptr<RenderModule> RenderModule::create(Engine& engine, const AssetCatalog& catalog,
                                                   MaterialLibrary& materials, FramebufferCapture& capture,
                                                   const std::filesystem::path& program_folder, std::string& error) {
  std::unique_ptr<RenderModule> m(new RenderModule(engine, catalog, materials, capture, program_folder));
  if (!m->shader_.create(error, &m->programs_)) {
    error = "the lit shader: " + error;
    return nullptr;
  }
  if (!m->shadow_map_.create(kShadowMapSize, error, &m->programs_)) {
    error = "the shadow map: " + error;
    return nullptr;
  }
  return m;
}

// ---- 2. the frame ---------------------------------------------------------------------------

void RenderModule::begin_frame(Scene&) {
  capture_.frame_began();
}

void RenderModule::end_frame(Scene&) {
  capture_.frame_ended();
}

void RenderModule::draw(Scene& scene) {
  render(scene, engine_.screen_width(), engine_.screen_height(), 0);
}

// The bound framebuffer is read before render starts, because render binds its target itself after
// the shadow pass. draw passes 0, the window's own framebuffer.
void RenderModule::redraw(Scene& scene, int width, int height) {
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  render(scene, width, height, target);
}

// The order matters: gather fills the item lists, the camera and the lights; the shadow pass reads
// them and leaves its matrix and shadows_on_ for the lit pass.
void RenderModule::render(Scene& scene, int width, int height, GLint target) {
  gather(scene);
  // The name is chosen by the same rule as in draw_items, the renderer's texture before the
  // material's, so what is asked for here is what the lit pass gets.
  for (const auto* list : {&opaque_, &transparent_})
    for (const Item& item : *list)
      textures_.prefetch(item.renderer->texture.empty() ? item.material->texture.name : item.renderer->texture.name);
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  // Without a camera shadows_on_ keeps its old value, but it is read only in the mesh block below,
  // which needs a camera too.
  if (camera_) draw_shadows(*camera_, aspect);

  // Set after the shadow pass, so that the framebuffer and viewport used there do not carry over.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, width, height);
  // The scissor test and the depth mask both limit glClear, so they are reset before it; with the
  // mask off, old depths would survive the clear.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // The clear colour is given as it should look on screen, so it is not converted.
  const Vec4 bg = camera_ ? camera_->background : Vec4(0, 0, 0, 1);
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  // A frame of screen pictures alone (the menus) leaves the depth buffer alone: a software
  // rasterizer keeps it in memory only once it is first written, 3.7 MB at 720 x 1280.
  const bool meshes = camera_ && !(opaque_.empty() && transparent_.empty());
  glClear(meshes ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
  if (meshes) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind outward-facing triangles counter-clockwise in a right-handed sense; seen through
    // the engine's left-handed camera (no mirroring anywhere) they turn clockwise on screen.
    glFrontFace(GL_CW);

    shader_.use();
    const auto& u = shader_.u();
    // Matrices apply from right to left: a world point goes through the view first, then the
    // projection.
    const Mat4 view_projection = camera_->projection(aspect) * camera_->view();
    glUniformMatrix4fv(u.view_projection, 1, GL_FALSE, glm::value_ptr(view_projection));
    glUniform3fv(u.camera_position, 1, glm::value_ptr(camera_->object().position()));
    const auto* settings = scene.systems().find<RenderSettings>();
    // A scene without RenderSettings in its systems is lit with the struct's defaults.
    const RenderSettings plain;
    const RenderSettings& s = settings ? *settings : plain;
    glUniform3fv(u.ambient, 1, glm::value_ptr(linear(s.ambient)));
    glUniform1i(u.fog_on, s.fog ? 1 : 0);
    glUniform3fv(u.fog_color, 1, glm::value_ptr(linear(s.fog_color)));
    glUniform2f(u.fog_range, s.fog_start, s.fog_end);

    Vec4 vectors[LitShader::kMaxLights], colours[LitShader::kMaxLights];
    // Lights beyond kMaxLights are left out. gather has moved the key light to index 0, so it is
    // not the one cut.
    const int count = static_cast<int>(std::min<size_t>(lights_.size(), LitShader::kMaxLights));
    for (int i = 0; i < count; ++i) {
      const Light& l = *lights_[static_cast<size_t>(i)];
      // w tells the two cases apart: 1 with a point light's position, 0 with the direction of
      // other kinds.
      vectors[i] = l.kind == LightKind::Point ? Vec4(l.object().position(), 1) : Vec4(l.direction(), 0);
      // Intensity multiplies the colour after its conversion to linear light, so doubling it
      // doubles the light. The range travels in the fourth component.
      colours[i] = Vec4(linear(l.color) * l.intensity, l.range);
    }
    glUniform1i(u.light_count, count);
    if (count > 0) {
      glUniform4fv(u.light_vector, count, glm::value_ptr(vectors[0]));
      glUniform4fv(u.light_color, count, glm::value_ptr(colours[0]));
    }
    glUniform1i(u.shadows_on, shadows_on_ ? 1 : 0);
    // When no shadow pass ran this frame, this is the matrix of an earlier fit or the identity,
    // and shadows_on is 0.
    glUniformMatrix4fv(u.light_view_projection, 1, GL_FALSE, glm::value_ptr(light_view_projection_));
    glUniform1f(u.shadow_texel, 1.0f / static_cast<float>(shadow_map_.size()));
    // One and a half shadow texels in world units: a texel 0.04 units wide gives an offset of
    // 0.06.
    glUniform1f(u.shadow_normal_offset, shadow_texel_world_ * 1.5f);
    // The shadow map goes on unit 1, then unit 0 is made active again, because draw_items binds
    // the surface textures on whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_map_.texture());
    glActiveTexture(GL_TEXTURE0);

    draw_items(opaque_, false);
    draw_items(transparent_, true);
  }
  // Leave GL as the GUI pass expects to find it.
  glBindVertexArray(0);
  glUseProgram(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// ---- 3. gathering ---------------------------------------------------------------------------

void RenderModule::find_components(const Scene& scene) {
  // The lists hold raw pointers from one frame to the next, so the epoch has to change whenever an
  // object or component is added, removed, or switched on or off.
  if (found_scene_ == scene.serial() && found_epoch_ == scene.structure_epoch()) return;
  found_scene_ = scene.serial();
  found_epoch_ = scene.structure_epoch();
  cameras_.clear();
  scene_lights_.clear();
  renderers_.clear();
  for (const Object* o : scene.objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) {
      if (auto* cam = dynamic_cast<const Camera*>(c.get()))
        cameras_.push_back(cam);
      else if (auto* light = dynamic_cast<const Light*>(c.get()))
        scene_lights_.push_back(light);
      else if (auto* r = dynamic_cast<const MeshRenderer*>(c.get()))
        renderers_.push_back(r);
    }
  }
}

void RenderModule::gather(Scene& scene) {
  find_components(scene);
  opaque_.clear();
  transparent_.clear();
  // A copy, because the key light is moved to the front below while scene_lights_ must keep the
  // scene's order for later frames.
  lights_ = scene_lights_;
  camera_ = nullptr;
  const Camera* first_camera = nullptr;
  for (const Camera* cam : cameras_) {
    // The main camera, as Camera::main chooses it.
    if (!camera_ && cam->object().tag() == "MainCamera") camera_ = cam;
    // Remembered as the fallback when no camera has the tag.
    if (!first_camera) first_camera = cam;
  }
  for (const MeshRenderer* r : renderers_) {
    const GpuMesh* mesh = meshes_.get(*r);
    // A renderer without a mesh yields no item, so the later passes can use item.mesh unchecked.
    if (!mesh) continue;
    Item item;
    item.renderer = r;
    item.mesh = mesh;
    item.material = &materials_.get(r->material.name);
    item.model = r->object().world_matrix();
    // The renderer's colour replaces the material's, alpha included. An override with alpha 0.5
    // moves an opaque material's item to the transparent list, while a material flagged
    // transparent stays there even at alpha 1.
    const Vec4 alpha_colour = r->color ? *r->color : item.material->color;
    (item.material->transparent || alpha_colour.a < 1.0f ? transparent_ : opaque_).push_back(item);
  }
  if (!camera_) camera_ = first_camera;
  // The key light goes first: the first directional light with shadows, else the first light.
  auto key = std::find_if(lights_.begin(), lights_.end(),
                          [](const Light* l) { return l->kind == LightKind::Directional && l->shadows; });
  // Rotating moves only the key light: A, B, K, C becomes K, A, B, C. If none matched, the scene's
  // first light stays in front.
  if (key != lights_.end()) std::rotate(lights_.begin(), key, key + 1);
  if (!camera_) return;
  const Mat4 view = camera_->view();
  for (auto* list : {&opaque_, &transparent_})
    for (Item& item : *list) {
      const Vec3 centre = item.mesh->bounds().centre();
      // The view looks along positive z, so a larger value is farther away. The centre of the
      // mesh's bounds stands for the whole mesh.
      item.depth = (view * item.model * Vec4(centre, 1.0f)).z;
    }
  // With items at depths 4 and 10, the opaque pass draws 4 first, so the depth test can reject
  // hidden pixels of the other. The transparent pass draws 10 first, so the nearer one blends over
  // it.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

// ---- 4. the shadow pass ---------------------------------------------------------------------

void RenderModule::draw_shadows(const Camera& camera, float aspect) {
  // Cleared first, so that each early return below leaves the frame without shadows.
  shadows_on_ = false;
  if (lights_.empty()) return;
  const Light& key = *lights_.front();
  // gather puts a shadowed directional light in front if there is one; any other light here means
  // that the scene has none.
  if (key.kind != LightKind::Directional || !key.shadows) return;
  Bounds receivers, casters;
  for (const auto* list : {&opaque_, &transparent_})
    for (const Item& item : *list) {
      const Bounds world = item.mesh->bounds().transformed(item.model);
      // The two flags are independent: a mesh can count in both bounds, in one, or in neither.
      if (item.renderer->receive_shadows) receivers.add(world);
      if (item.renderer->cast_shadows) casters.add(world);
    }
  if (casters.empty() || receivers.empty()) return;
  // Shadows reach no farther than the camera sees: a shadow distance of 50 with a far plane at 30
  // gives 30. A result at or before the near plane leaves no slice to cover.
  const float distance = std::min(key.shadow_distance, camera.far_plane);
  if (distance <= camera.near_plane) return;
  const auto slice = view_slice(camera.view(), vertical_field_of_view(camera.field_of_view, aspect), aspect,
                                camera.near_plane, distance);
  const ShadowFit fit = fit_shadow(slice, key.direction(), receivers, casters, shadow_map_.size());
  // Kept for the lit pass, which must look up the map with the same matrix that drew it.
  light_view_projection_ = fit.view_projection;
  shadow_texel_world_ = fit.texel_world;
  if (!shadow_map_.begin(fit.view_projection)) return;
  for (const auto* list : {&opaque_, &transparent_})
    for (const Item& item : *list)
      if (item.renderer->cast_shadows) shadow_map_.draw_caster(*item.mesh, item.model);
  shadow_map_.end();
  shadows_on_ = true;
}

// ---- 5. the lit pass ------------------------------------------------------------------------

void RenderModule::draw_items(const std::vector<Item>& items, bool blended) {
  if (items.empty()) return;
  // The depth test stays on, so opaque meshes in front still hide transparent ones. Depth writes
  // go off, so a transparent mesh does not block another drawn after it.
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  }
  const auto& u = shader_.u();
  // Remembers the last texture bound here, so neighbouring items that share one bind it once.
  GLuint bound = 0;
  for (const Item& item : items) {
    const MeshRenderer& r = *item.renderer;
    const Material& m = *item.material;
    const std::string& texture = r.texture.empty() ? m.texture.name : r.texture.name;
    const GLuint t = textures_.get(texture);
    if (t != bound) {
      glBindTexture(GL_TEXTURE_2D, t);
      bound = t;
    }
    const Vec4 colour = r.color ? *r.color : m.color;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched by 2
    // along x scales the normal's x by 0.5. Its length can change.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(u.normal_matrix, 1, GL_FALSE, glm::value_ptr(normal_matrix));
    glUniform2fv(u.tiling, 1, glm::value_ptr(m.tiling));
    // Only the colour is converted to linear light; alpha is a blend weight and passes through
    // unchanged.
    glUniform4fv(u.color, 1, glm::value_ptr(Vec4(linear(Vec3(colour)), colour.a)));
    glUniform3fv(u.emission, 1, glm::value_ptr(linear(r.emission ? *r.emission : m.emission)));
    glUniform1f(u.shininess, m.shininess);
    glUniform1f(u.specular, m.specular);
    glUniform1i(u.receive_shadows, r.receive_shadows ? 1 : 0);
    item.mesh->draw();
  }
  if (blended) {
    // Depth writes come back on here, since a mask left off would also stop later depth clears.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

}  // namespace pf

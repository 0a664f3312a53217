/*
 * Fixes the level once at scene start from the stored number, then sets objects, label and
 * lighting to match. Only level 3 needs work afterwards: each update compares the scene's
 * structure epoch with the one last handled and gives the glow again when they differ.
 */
#include "lane/LaneLevel.hpp"

#include "engine/core/camera.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/gui/screen_label.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

static constexpr int32_t kBumpers = 2;
static constexpr int32_t kCosmic = 3;

void LaneLevel::describe(Describer<LaneLevel>& d) {
  d.field("names", &LaneLevel::names)
      .field("label", &LaneLevel::label)
      .field("bumpers", &LaneLevel::bumpers)
      .field("cosmic", &LaneLevel::cosmic)
      .field("sun", &LaneLevel::sun)
      .field("camera", &LaneLevel::camera)
      .field("cosmic_sun", &LaneLevel::cosmic_sun)
      .field("cosmic_ambient", &LaneLevel::cosmic_ambient)
      .field("cosmic_background", &LaneLevel::cosmic_background)
      .field("glowing", &LaneLevel::glowing)
      .field("glow", &LaneLevel::glow);
}

void LaneLevel::on_start() {
  const int32_t stored = state::settings(*this).get_int(state::keys::level);
  // A stored 7 becomes 1, as does the 0 read for an absent key, so level_ stays within 1 to 3.
  level_ = stored >= 1 && stored <= kCosmic ? stored : 1;
  if (Object* b = bumpers.get()) b->set_active(level_ == kBumpers);
  if (Object* c = cosmic.get()) c->set_active(level_ == kCosmic);
  if (Object* l = label.get())
    if (auto* text = l->get_component<ScreenLabel>()) {
      // Level 3 gives index 2; with only two names the label is just "Level 3".
      const auto i = static_cast<size_t>(level_ - 1);
      text->set_text("Level " + std::to_string(level_) + (i < names.size() ? ": " + names[i] : std::string()));
    }
  if (level_ == kCosmic) {
    light_for_cosmic();
    // Runs after the set_active calls above, so the epoch it records already includes them.
    make_glow();
  }
}

void LaneLevel::on_update() {
  // A new rack (or anything else created) may bring surfaces that should glow.
  if (level_ == kCosmic && scene().structure_epoch() != glow_epoch_) make_glow();
}

void LaneLevel::light_for_cosmic() {
  if (Object* s = sun.get())
    if (auto* light = s->get_component<Light>()) light->intensity = cosmic_sun;
  if (Object* c = camera.get())
    if (auto* cam = c->get_component<Camera>()) cam->background = cosmic_background;
  if (auto* settings = scene().systems().find<RenderSettings>()) {
    settings->ambient = cosmic_ambient;
    settings->fog = false;
  }
}

// Colours the whole subtree, passing on through objects that have no renderer themselves.
static void glow_all(Object& o, const Vec3& colour) {
  if (auto* renderer = o.get_component<MeshRenderer>()) renderer->emission = colour;
  for (Object* child : o.children()) glow_all(*child, colour);
}

void LaneLevel::make_glow() {
  glow_epoch_ = scene().structure_epoch();
  // Pairs by position up to the shorter list: three names with two colours leave the third without
  // glow. A name not found is skipped and looked up again after the next structure change.
  for (size_t i = 0; i < glowing.size() && i < glow.size(); ++i)
    if (Object* o = scene().find(glowing[i]).get()) glow_all(*o, glow[i]);
}

}  // namespace pf

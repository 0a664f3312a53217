/*
 * Advances an angle in the update and draws the picture turned by it in the GUI pass, both only
 * while loading is set.
 */
#include "menus/Loading_Effect.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/gui/gui.hpp"

namespace pf {

void Loading_Effect::describe(Describer<Loading_Effect>& d) {
  d.field("loading", &Loading_Effect::loading)
      .field("loadingTexture", &Loading_Effect::loadingTexture)
      .field("size", &Loading_Effect::size)
      .field("rotAngle", &Loading_Effect::rotAngle)
      .field("rotSpeed", &Loading_Effect::rotSpeed);
}

void Loading_Effect::on_update() {
  if (loading) rotAngle += rotSpeed * engine().time().delta;
}

void Loading_Effect::on_gui() {
  if (!loading) return;
  const int w = engine().screen_width();
  const int h = engine().screen_height();
  const gui::Matrix before = gui::matrix();
  // The angle handed over stays within one turn, 725 becoming 5, while rotAngle itself keeps
  // growing.
  gui::rotate_around_pivot(std::fmod(rotAngle, 360.0f), Vec2(static_cast<float>(w / 2), static_cast<float>(h / 2)));
  gui::draw_texture(Rect{(static_cast<float>(w) - size) * 0.5f, (static_cast<float>(h) - size) * 0.5f, size, size},
                    loadingTexture);
  // Without this the rotation would carry over to whatever is drawn later with the same matrix.
  gui::set_matrix(before);
}

}  // namespace pf

/*
 * Declares the picture's scene fields, checks its size and computes its rectangle from the
 * engine's current screen size at each call, so nothing goes stale when the screen changes.
 */
#include "engine/gui/screen_image.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/gui/screen_placement.hpp"

namespace pf {

void ScreenImage::describe(Describer<ScreenImage>& d) {
  d.field("texture", &ScreenImage::texture)
      .field("color", &ScreenImage::color)
      .field("size", &ScreenImage::size)
      .field("pixel_offset", &ScreenImage::pixel_offset)
      .field("pivot", &ScreenImage::pivot)
      .field("depth", &ScreenImage::depth)
      .field("raycast_target", &ScreenImage::raycast_target)
      .field("preserve_aspect", &ScreenImage::preserve_aspect);
}

void ScreenImage::fields_applied() {
  // Zero is allowed and gives an empty rectangle, which contains no point.
  if (size.x < 0 || size.y < 0) throw DataError("size must not be negative");
}

Rect ScreenImage::screen_rect() const {
  const Engine& e = engine();
  const Vec2 screen(static_cast<float>(e.screen_width()), static_cast<float>(e.screen_height()));
  // With the default size and pivot, unit scale and position (0.5, 0.5), a 720 x 1280 screen gives
  // left 310, top 590.
  return place_on_screen(object(), size, pixel_offset, pivot, screen);
}

}  // namespace pf

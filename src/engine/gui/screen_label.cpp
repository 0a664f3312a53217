/*
 * Declares the label's scene fields, checks their ranges and places its box with the same function
 * as screen images, from the screen size at the time of the call.
 */
#include "engine/gui/screen_label.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/gui/screen_placement.hpp"

namespace pf {

void ScreenLabel::describe(Describer<ScreenLabel>& d) {
  d.field("text", &ScreenLabel::text_)
      .field("font_size", &ScreenLabel::font_size)
      .field("color", &ScreenLabel::color)
      .field("alignment", &ScreenLabel::alignment)
      .field("bold", &ScreenLabel::bold)
      .field("outline", &ScreenLabel::outline)
      .field("size", &ScreenLabel::size)
      .field("pixel_offset", &ScreenLabel::pixel_offset)
      .field("depth", &ScreenLabel::depth);
}

void ScreenLabel::fields_applied() {
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(font_size >= 1.0f && font_size <= 1000.0f)) throw DataError("font_size must be 1..1000");
  if (size.x < 0 || size.y < 0) throw DataError("size must not be negative");
}

Rect ScreenLabel::screen_rect() const {
  const Engine& e = engine();
  const Vec2 screen(static_cast<float>(e.screen_width()), static_cast<float>(e.screen_height()));
  // The pivot is fixed at the middle, so a (0, 0) size gives an empty rectangle exactly at the
  // anchor point.
  return place_on_screen(object(), size, pixel_offset, Vec2(0.5f), screen);
}

}  // namespace pf

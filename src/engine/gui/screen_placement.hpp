#pragma once
// Where screen images and labels go. An object's world position x, y is in viewport units (0..1,
// origin bottom-left); sizes and offsets are in reference pixels, those of a screen 1280 pixels
// high, and are scaled by the real screen height / 1280, so a layout looks the same on any
// portrait screen.

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/gui/rect.hpp"

namespace pf {

class Object;

// The screen size that sizes in reference pixels are given for.
inline constexpr float kReferenceHeight = 1280.0f;
inline constexpr float kReferenceWidth = 720.0f;

// Screen pixels per reference pixel on a screen of this size.
inline float reference_scale(Vec2 screen) {
  return screen.y / kReferenceHeight;
}

// The column of the screen that viewport x spans: the whole width on a screen as narrow as the
// reference or narrower, else the reference's shape at the screen's height, centred.
struct LayoutColumn {
  float left = 0, width = 0;
};
inline LayoutColumn layout_column(Vec2 screen) {
  const float width = std::min(screen.x, kReferenceWidth * reference_scale(screen));
  return {(screen.x - width) / 2, width};
}

// The screen rectangle (pixels, top-left origin) of a box of `size` reference pixels whose `pivot`
// (0..1 of the box, (0, 0) its lower-left corner) is at the object's viewport position (x across
// the layout column) plus `offset` reference pixels (x right, y up), stretched by the object's x
// and y scale (its parents' included).
Rect place_on_screen(const Object& object, Vec2 size, Vec2 offset, Vec2 pivot, Vec2 screen);

}  // namespace pf

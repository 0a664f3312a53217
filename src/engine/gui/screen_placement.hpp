#pragma once
// Where screen images and labels go. An object's world position x, y is in viewport units (0..1,
// origin bottom-left) of the layout box; sizes and offsets are in reference pixels, those of a
// 720 x 1280 screen. The layout box is the reference screen's shape as large as the screen holds,
// centred: all of a 9:16 screen, a column down the middle of a wider one, a band across the middle
// of a taller one (a phone of 9:20). A layout looks the same on any screen, scaled as a whole.

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/core/reference_screen.hpp"
#include "engine/gui/rect.hpp"

namespace pf {

class Object;

// Screen pixels per reference pixel on a screen of this size.
inline float reference_scale(Vec2 screen) {
  return std::min(screen.y / kReferenceHeight, screen.x / kReferenceWidth);
}

// The layout box in screen pixels (`top` from the screen's top edge).
struct LayoutBox {
  float left = 0, top = 0, width = 0, height = 0;
};
inline LayoutBox layout_box(Vec2 screen) {
  const float k = reference_scale(screen);
  const float width = std::min(screen.x, kReferenceWidth * k), height = std::min(screen.y, kReferenceHeight * k);
  return {(screen.x - width) / 2, (screen.y - height) / 2, width, height};
}

// The screen rectangle (pixels, top-left origin) of a box of `size` reference pixels whose `pivot`
// (0..1 of the box, (0, 0) its lower-left corner) is at the object's viewport position in the
// layout box plus `offset` reference pixels (x right, y up), stretched by the object's x and y
// scale (its parents' included).
Rect place_on_screen(const Object& object, Vec2 size, Vec2 offset, Vec2 pivot, Vec2 screen);

// A backdrop (a picture or shade as high as the layout box or higher) on a screen taller than the
// box reaches the screen's top and bottom edges: the rectangle it is drawn in, and the span of its
// picture's v coordinate (beyond 0..1: its edge rows drawn on, the picture clamping at its edges).
// Anything else is drawn as placed, v 0 to 1, and inside the layout box.
struct BackdropSpan {
  Rect rect;
  float v0 = 0, v1 = 1;
  bool backdrop = false;
};
BackdropSpan backdrop_span(const Rect& placed, Vec2 screen);

}  // namespace pf

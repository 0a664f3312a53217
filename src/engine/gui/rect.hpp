#pragma once
// A rectangle on the screen in pixels, from the top-left corner, y down.

#include <algorithm>

#include "engine/core/math.hpp"

namespace pf {

struct Rect {
  float x = 0, y = 0;           // top-left corner, pixels
  float width = 0, height = 0;  // pixels, >= 0

  // Corners and centre.
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 size() const { return {width, height}; }
  // True for a point inside: the left and top edges belong to the rectangle, the right and bottom
  // ones do not, so two rectangles side by side never both hold a point.
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // The same rectangle moved by an offset.
  Rect moved(Vec2 d) const { return {x + d.x, y + d.y, width, height}; }
  // The part shared with another rectangle (empty when they do not meet).
  Rect intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace pf

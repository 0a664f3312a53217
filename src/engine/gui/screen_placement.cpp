#include "engine/gui/screen_placement.hpp"

#include "engine/core/object.hpp"

namespace pf {

Rect place_on_screen(const Object& object, Vec2 size, Vec2 offset, Vec2 pivot, Vec2 screen) {
  const float k = reference_scale(screen);
  const LayoutBox box = layout_box(screen);
  const Vec3 p = object.position();
  // The anchor in screen pixels with y up (the box's bands above and below are alike), then the
  // box around it, then flipped to y down.
  const Vec2 anchor(box.left + p.x * box.width + offset.x * k, box.top + p.y * box.height + offset.y * k);
  // The object's scale (with its parents') stretches the box, so a clip can make a banner pop.
  Vec2 scale(1.0f);
  for (const Object* o = &object; o; o = o->parent()) scale *= Vec2(o->local_scale());
  const Vec2 s = size * scale * k;
  const float left = anchor.x - pivot.x * s.x;
  const float bottom = anchor.y - pivot.y * s.y;
  return Rect{left, screen.y - (bottom + s.y), s.x, s.y};
}

BackdropSpan backdrop_span(const Rect& placed, Vec2 screen) {
  const LayoutBox box = layout_box(screen);
  BackdropSpan span{placed};
  span.backdrop = placed.height > 0 && placed.height >= box.height - 0.5f;
  // A pixel's rounding is no band.
  if (!span.backdrop || box.top < 0.5f) return span;
  const float top = std::min(placed.y, 0.0f), bottom = std::max(placed.y + placed.height, screen.y);
  span.v0 = (top - placed.y) / placed.height;
  span.v1 = 1 + (bottom - (placed.y + placed.height)) / placed.height;
  span.rect = Rect{placed.x, top, placed.width, bottom - top};
  return span;
}

}  // namespace pf

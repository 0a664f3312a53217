#include "engine/gui/screen_placement.hpp"

#include "engine/core/object.hpp"

namespace pf {

Rect place_on_screen(const Object& object, Vec2 size, Vec2 offset, Vec2 pivot, Vec2 screen) {
  const float k = reference_scale(screen);
  const LayoutColumn column = layout_column(screen);
  const Vec3 p = object.position();
  // The anchor in screen pixels with y up, then the box around it, then flipped to y down.
  const Vec2 anchor(column.left + p.x * column.width + offset.x * k, p.y * screen.y + offset.y * k);
  // The object's scale (with its parents') stretches the box, so a clip can make a banner pop.
  Vec2 scale(1.0f);
  for (const Object* o = &object; o; o = o->parent()) scale *= Vec2(o->local_scale());
  const Vec2 s = size * scale * k;
  const float left = anchor.x - pivot.x * s.x;
  const float bottom = anchor.y - pivot.y * s.y;
  return Rect{left, screen.y - (bottom + s.y), s.x, s.y};
}

}  // namespace pf

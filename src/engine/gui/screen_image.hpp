#pragma once
// A picture on the screen over the 3D scene: placed in viewport units by its object's position,
// sized in reference pixels (see screen_placement.hpp), drawn in depth order, hit by the pointer.

#include <cstdint>

#include "engine/core/asset_ref.hpp"
#include "engine/core/color_target.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/rect.hpp"

namespace pf {

class ScreenImage : public Component, public ColorTarget {
 public:
  static void describe(Describer<ScreenImage>& d);

  TextureRef texture;            // the picture; empty or missing draws nothing
  Vec4 color{1.0f};              // RGBA multiplier, 0..1 (an animation clip may drive it)
  Vec2 size{100.0f, 100.0f};     // width and height in reference pixels, >= 0
  Vec2 pixel_offset{0.0f};       // reference pixels from the object's position, x right, y up
  Vec2 pivot{0.5f, 0.5f};        // the point of the rectangle at the position, 0..1, (0, 0) lower left
  int32_t depth = 0;             // higher draws on top and is hit first
  bool raycast_target = true;    // false: the pointer passes through it
  bool preserve_aspect = false;  // draws the texture at its own aspect, centred in the rectangle

  // Rejects negative sizes.
  void fields_applied();

  // A clip's colour track tints the picture (a banner fading in and out).
  void set_animated_color(const Vec4& rgba) override { color = rgba; }
  // Changes the picture; the next frame draws the new one.
  void set_texture(const TextureRef& t) { texture = t; }
  // The rectangle on the current screen, pixels from the top-left corner.
  Rect screen_rect() const;
  // Its centre, pixels from the top-left corner.
  Vec2 center() const { return screen_rect().center(); }
  // True when a screen point (pixels from the top-left) is inside the rectangle.
  bool hit_test(Vec2 pixel_top_left) const { return screen_rect().contains(pixel_top_left); }
};

}  // namespace pf

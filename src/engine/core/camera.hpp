#pragma once
// The perspective camera as an engine component. Its projection is pure math, so ray casts
// through screen points work in a headless run as well as in a window.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reference_screen.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

// The vertical angle (degrees) a camera of `field_of_view` sees on a screen of `aspect` (width over
// height): its own on a screen as wide as the reference or wider; on a taller one (a phone of 9:20)
// a wider one, so that it sees as far across as on the reference and the scene keeps its framing
// in the band where the screen's layout is.
float vertical_field_of_view(float field_of_view, float aspect);

// A ray in world space; direction is unit length.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  static void describe(Describer<Camera>& d);

  float field_of_view = 60.0f;                // vertical, degrees (1..179), on a 9:16 screen or wider
  float near_plane = 0.3f;                    // world units, > 0
  float far_plane = 1000.0f;                  // world units, > near_plane
  Vec4 background{0.1f, 0.12f, 0.16f, 1.0f};  // clear colour, RGBA 0..1

  void fields_applied();

  // View and projection for the screen's aspect (see vertical_field_of_view).
  Mat4 view() const;
  Mat4 projection(float aspect) const;
  // The ray from the camera through a screen point (pixels from the top-left corner).
  Ray screen_ray(Vec2 pixel, Vec2 screen_size) const;
  // The screen point (pixels from the top-left) of a world position, with its depth in front of
  // the camera (negative when behind it).
  Vec3 world_to_screen(const Vec3& world, Vec2 screen_size) const;

  // The main camera of a scene: the active camera on an object tagged "MainCamera", else the first active
  // camera.
  static Camera* main(const Scene& scene);
};

}  // namespace pf

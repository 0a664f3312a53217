/*
 * Turns the object's position and rotation and the lens fields into view and projection matrices,
 * and uses both to go between screen pixels and world space. screen_ray() and world_to_screen()
 * build the same matrices, so a point along a ray projects back to its pixel. No matrix is cached:
 * each call reads the current pose and fields.
 */
#include "engine/core/camera.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace pf {

void Camera::describe(Describer<Camera>& d) {
  d.field("field_of_view", &Camera::field_of_view)
      .field("near_plane", &Camera::near_plane)
      .field("far_plane", &Camera::far_plane)
      .field("background", &Camera::background);
}

void Camera::fields_applied() {
  // Written as a negated range so that NaN, which fails every comparison, is rejected too.
  if (!(field_of_view > 0 && field_of_view < 180))
    throw DataError("field_of_view must be between 0 and 180 degrees");
  if (!(near_plane > 0 && far_plane > near_plane))
    throw DataError("planes must satisfy 0 < near_plane < far_plane");
}

// The camera looks along its own +z axis with +y up, as the lane scene expects (z runs away from it).
Mat4 Camera::view() const {
  const Vec3 eye = object().position();
  const Quat q = object().rotation();
  return glm::lookAtLH(eye, eye + q * Vec3(0, 0, 1), q * Vec3(0, 1, 0));
}

float vertical_field_of_view(float field_of_view, float aspect) {
  if (!(aspect > 0) || aspect >= kReferenceAspect) return field_of_view;
  // Keeps the horizontal extent by scaling the half angle's tangent. At half the reference aspect,
  // 60 degrees gives atan(0.577 * 2) = 49.1, so about 98.2 in all.
  const float half = std::atan(std::tan(glm::radians(field_of_view) / 2) * kReferenceAspect / aspect);
  return std::min(glm::degrees(2 * half), 179.0f);
}

Mat4 Camera::projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(vertical_field_of_view(field_of_view, aspect)), aspect, near_plane,
                               far_plane);
}

Ray Camera::screen_ray(Vec2 pixel, Vec2 screen) const {
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  const Mat4 inv = glm::inverse(projection(aspect) * view());
  const float nx = 2.0f * pixel.x / screen.x - 1.0f;
  const float ny = 1.0f - 2.0f * pixel.y / screen.y;
  // The pixel is unprojected at clip depths -1 (near) and 1 (far); dividing by w undoes the
  // perspective before the two are subtracted.
  Vec4 a = inv * Vec4(nx, ny, -1.0f, 1.0f);
  Vec4 b = inv * Vec4(nx, ny, 1.0f, 1.0f);
  a /= a.w;
  b /= b.w;
  Ray r;
  r.origin = object().position();
  r.direction = glm::normalize(Vec3(b) - Vec3(a));
  return r;
}

Vec3 Camera::world_to_screen(const Vec3& world, Vec2 screen) const {
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  const Vec4 v = view() * Vec4(world, 1.0f);
  const Vec4 c = projection(aspect) * v;
  if (c.w == 0) return {0, 0, v.z};
  const Vec3 ndc = Vec3(c) / c.w;
  // Depth is view-space z, not clip depth. Behind the camera x and y come out mirrored, so check z
  // before using them.
  return {(ndc.x + 1.0f) * 0.5f * screen.x, (1.0f - ndc.y) * 0.5f * screen.y, v.z};
}

Camera* Camera::main(const Scene& scene) {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  scene.visit([&](Object& o) {
    if (!o.active_in_hierarchy()) return false;
    Camera* c = o.get_component<Camera>();
    if (!c) return false;
    if (!first) first = c;
    if (o.tag() != "MainCamera") return false;
    tagged = c;
    return true;
  });
  return tagged ? tagged : first;
}

}  // namespace pf

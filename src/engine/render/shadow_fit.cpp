#include "engine/render/shadow_fit.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

std::array<Vec3, 8> view_slice(const Mat4& view, float fov, float aspect, float near_plane, float distance) {
  const Mat4 inv =
      glm::inverse(glm::perspectiveLH_NO(glm::radians(fov), aspect, near_plane, distance) * view);
  std::array<Vec3, 8> out;
  for (int i = 0; i < 8; ++i) {
    const Vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
    const Vec4 w = inv * ndc;
    out[static_cast<size_t>(i)] = Vec3(w) / w.w;
  }
  return out;
}

ShadowFit fit_shadow(const std::array<Vec3, 8>& slice, const Vec3& dir, const Bounds& receivers,
                     const Bounds& casters, int map_size) {
  const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // Light space: x and y across the light, z along it (left-handed, as the camera is).
  const Mat4 light_view = glm::lookAtLH(Vec3(0), dir, up);
  Bounds box;
  for (const Vec3& p : slice) box.add(Vec3(light_view * Vec4(p, 1.0f)));
  const Bounds r = receivers.transformed(light_view);
  if (!r.empty()) {
    const Vec3 lo = glm::max(box.min, r.min), hi = glm::min(box.max, r.max);
    if (lo.x < hi.x && lo.y < hi.y) {
      box.min.x = lo.x;
      box.min.y = lo.y;
      box.max.x = hi.x;
      box.max.y = hi.y;
    }
    box.max.z = r.max.z;
  }
  // Casters between the light and the view throw shadows into it, so the box reaches back to them.
  const Bounds c = casters.transformed(light_view);
  if (!c.empty()) box.min.z = std::min(box.min.z, c.min.z);
  const float margin = 0.01f * (box.max.z - box.min.z) + 0.01f;
  box.min.z -= margin;
  box.max.z += margin;

  const float size = static_cast<float>(map_size);
  const float extent = std::max(box.max.x - box.min.x, box.max.y - box.min.y);
  // A square box of a size that changes in steps, placed on the texel grid.
  const float padded = std::max(extent, 1e-3f) * (1.0f + 4.0f / size);
  const float step = std::exp2(std::ceil(std::log2(padded) * 8.0f) / 8.0f);
  const float texel = step / size;
  const Vec2 centre = Vec2(box.min.x + box.max.x, box.min.y + box.max.y) * 0.5f;
  const Vec2 lo = glm::floor((centre - Vec2(step * 0.5f)) / texel) * texel;
  ShadowFit fit;
  fit.view_projection =
      glm::orthoLH_NO(lo.x, lo.x + step, lo.y, lo.y + step, box.min.z, box.max.z) * light_view;
  fit.texel_world = texel;
  return fit;
}

}  // namespace pf

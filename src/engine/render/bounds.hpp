#pragma once
// Axis-aligned bounds, empty until a point is added.

#include <limits>

#include "engine/core/math.hpp"

namespace pf {

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  // True until something is added.
  bool empty() const { return min.x > max.x; }
  // Grows to hold a point or other bounds.
  void add(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void add(const Bounds& b) {
    if (b.empty()) return;
    add(b.min);
    add(b.max);
  }
  Vec3 centre() const { return (min + max) * 0.5f; }
  // The bounds of these bounds' eight corners moved by a matrix.
  Bounds transformed(const Mat4& m) const {
    Bounds out;
    if (empty()) return out;
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
      out.add(Vec3(m * Vec4(corner, 1.0f)));
    }
    return out;
  }
};

}  // namespace pf

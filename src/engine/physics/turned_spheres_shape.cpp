#include "engine/physics/turned_spheres_shape.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pf {

namespace {

// The spheres on the axis that the hull's outline touches, in order along it: a sphere the blend of
// its neighbours already covers is left out.
std::vector<TurnedSphere> outline_spheres(const std::vector<TurnedSphere>& all) {
  std::vector<TurnedSphere> line;
  for (const TurnedSphere& s : all)
    if (s.ring == 0) line.push_back(s);
  std::sort(line.begin(), line.end(), [](const TurnedSphere& a, const TurnedSphere& b) { return a.along < b.along; });
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
      const TurnedSphere &a = line[i - 1], &b = line[i + 1];
      const btScalar t = (line[i].along - a.along) / std::max(b.along - a.along, SIMD_EPSILON);
      if (line[i].radius <= a.radius + (b.radius - a.radius) * t) {
        line.erase(line.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
        break;
      }
    }
  }
  return line;
}

}  // namespace

TurnedSpheresShape::TurnedSpheresShape(std::vector<TurnedSphere> spheres, const btVector3& origin,
                                       const btVector3& axis, btScalar margin)
    : spheres_(std::move(spheres)), origin_(origin), axis_(axis.normalized()) {
  m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  setMargin(margin);
  recalcLocalAabb();
  // Between two spheres a step s apart the blended spheres leave a dip of about s^2 / (8 r).
  const std::vector<TurnedSphere> line = outline_spheres(spheres_);
  for (size_t i = 0; i < line.size(); ++i) {
    if (i > 0) {
      const TurnedSphere &a = line[i - 1], &b = line[i];
      const btScalar smallest = std::min(a.radius, b.radius);
      const btScalar step = std::sqrt(8 * smallest * kChainTolerance);
      const int between = static_cast<int>(std::ceil((b.along - a.along) / step)) - 1;
      for (int k = 1; k <= between; ++k) {
        const btScalar t = static_cast<btScalar>(k) / static_cast<btScalar>(between + 1);
        chain_.push_back({{a.along + (b.along - a.along) * t, 0, a.radius + (b.radius - a.radius) * t}, true});
      }
    }
    chain_.push_back({line[i], false});
  }
}

std::unique_ptr<TurnedSpheresShape> TurnedSpheresShape::moved(const btTransform& placement) const {
  return std::make_unique<TurnedSpheresShape>(spheres_, placement * origin_, placement.getBasis() * axis_, getMargin());
}

btVector3 TurnedSpheresShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
  btVector3 d = direction;
  const btScalar length2 = d.length2();
  d = length2 < SIMD_EPSILON * SIMD_EPSILON ? btVector3(1, 0, 0) : d / std::sqrt(length2);
  // The direction split along the axis and across it: a ring reaches furthest across.
  const btScalar along = d.dot(axis_);
  btVector3 across = d - axis_ * along;
  const btScalar across_length = across.length();
  if (across_length > SIMD_EPSILON) {
    across /= across_length;
  } else {
    across = btVector3(0, 0, 0);
  }
  const TurnedSphere* best = nullptr;
  btScalar reach = -std::numeric_limits<btScalar>::max();
  for (const TurnedSphere& s : spheres_) {
    const btScalar r = s.along * along + s.ring * across_length + s.radius;
    if (r > reach) {
      reach = r;
      best = &s;
    }
  }
  if (!best) return origin_;
  return origin_ + axis_ * best->along + across * best->ring + d * (best->radius - getMargin());
}

void TurnedSpheresShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                                           btVector3* out, int count) const {
  for (int i = 0; i < count; ++i) out[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

void TurnedSpheresShape::calculateLocalInertia(btScalar mass, btVector3& inertia) const {
  btVector3 lo, hi;
  getCachedLocalAabb(lo, hi);
  const btVector3 e = hi - lo;
  inertia = btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y()) *
            (mass / 12);
}

}  // namespace pf

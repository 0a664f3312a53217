/*
 * Holds a convex hull as spheres and rings placed along an axis and answers Bullet's queries about
 * it. The constructor works everything out once: the local bounds, the chain of axis spheres with
 * blended ones between, and a bounding sphere each for chain and rings. The supporting point and
 * the world bounds are then found by a loop over the given spheres on each call. Positions are
 * stored as distances along the axis, so moving the hull changes just its origin and axis.
 */
#include "engine/physics/turned_spheres_shape.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pf {

namespace {

// The spheres on the axis that the hull's outline touches, in order along it: a sphere the blend of
// its neighbours already covers is left out.
std::vector<TurnedSphere> outline_spheres(const std::vector<TurnedSphere>& all) {
  std::vector<TurnedSphere> line;
  for (const TurnedSphere& s : all)
    if (s.ring == 0) line.push_back(s);
  std::sort(line.begin(), line.end(), [](const TurnedSphere& a, const TurnedSphere& b) { return a.along < b.along; });
  // Each removal gives the spheres beside it new neighbours, so the scan starts again until a pass
  // removes nothing. The first and last spheres are never tested.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
      const TurnedSphere &a = line[i - 1], &b = line[i + 1];
      // Spheres at one place would divide by zero without the lower limit. With radii 1, 0.5, 1 at
      // 0, 1, 2, t is 0.5 and the blend 1, so the middle sphere goes.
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

// A sphere on the axis holding these spheres on it (radius 0 for none).
TurnedSpheresShape::Bound bound_of(const std::vector<TurnedSphere>& line) {
  if (line.empty()) return {0, 0};
  btScalar lo = line.front().along, hi = lo;
  for (const TurnedSphere& s : line) {
    lo = std::min(lo, s.along);
    hi = std::max(hi, s.along);
  }
  // The centre is midway between the outermost centres, which holds everything but need not be the
  // tightest fit: radius 1 at 0 and radius 2 at 4 give middle 2 and radius max(3, 4) = 4.
  const btScalar middle = (lo + hi) / 2;
  btScalar radius = 0;
  for (const TurnedSphere& s : line) radius = std::max(radius, std::abs(s.along - middle) + s.radius);
  return {middle, radius};
}

}  // namespace

// outline_ is built from the member spheres_, as the parameter has been moved from; this relies on
// spheres_ being declared before outline_.
TurnedSpheresShape::TurnedSpheresShape(std::vector<TurnedSphere> spheres, const btVector3& origin,
                                       const btVector3& axis, btScalar margin)
    : spheres_(std::move(spheres)), outline_(spheres_), origin_(origin), axis_(axis.normalized()) {
  m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  setMargin(margin);
  // This asks for supporting points, which read the spheres, origin, axis and margin, so all of
  // them must be set by now.
  recalcLocalAabb();
  // Between two spheres a step s apart the blended spheres leave a dip of about s^2 / (8 r).
  const std::vector<TurnedSphere> line = outline_spheres(spheres_);
  for (size_t i = 0; i < line.size(); ++i) {
    if (i > 0) {
      const TurnedSphere &a = line[i - 1], &b = line[i];
      const btScalar smallest = std::min(a.radius, b.radius);
      // The dip formula solved for s. With a smallest radius of 1 the step is sqrt(0.16) = 0.4, so
      // a gap of 1 gets ceil(2.5) - 1 = 2 spheres between, at t = 1/3 and 2/3.
      const btScalar step = std::sqrt(8 * smallest * kChainTolerance);
      const int between = static_cast<int>(std::ceil((b.along - a.along) / step)) - 1;
      for (int k = 1; k <= between; ++k) {
        const btScalar t = static_cast<btScalar>(k) / static_cast<btScalar>(between + 1);
        chain_.push_back({{a.along + (b.along - a.along) * t, 0, a.radius + (b.radius - a.radius) * t}, true});
      }
    }
    chain_.push_back({line[i], false});
  }
  // The blended spheres need no check: place and radius change linearly between neighbours, so a
  // sphere holding both ends holds them too.
  chain_bound_ = bound_of(line);
  std::vector<TurnedSphere> rings;
  for (const TurnedSphere& s : spheres_)
    if (s.ring > 0) rings.push_back({s.along, 0, s.ring + s.radius});
  rings_bound_ = bound_of(rings);
}

const std::array<std::pair<btScalar, btScalar>, TurnedSpheresShape::kRingPoints>& TurnedSpheresShape::ring_directions() {
  static const auto directions = [] {
    std::array<std::pair<btScalar, btScalar>, kRingPoints> d;
    for (int k = 0; k < kRingPoints; ++k) {
      const btScalar angle = 2 * std::numbers::pi_v<btScalar> * static_cast<btScalar>(k) / kRingPoints;
      d[static_cast<size_t>(k)] = {std::cos(angle), std::sin(angle)};
    }
    return d;
  }();
  return directions;
}

// Runs the constructor again on a copy of the spheres, so the chain and bounds are rebuilt too.
std::unique_ptr<TurnedSpheresShape> TurnedSpheresShape::moved(const btTransform& placement) const {
  return std::make_unique<TurnedSpheresShape>(spheres_, placement * origin_, placement.getBasis() * axis_, getMargin());
}

btVector3 TurnedSpheresShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
  btVector3 d = direction;
  const btScalar length2 = d.length2();
  // A direction too short to normalise is replaced by +x, so the result is still a point of the
  // hull.
  d = length2 < SIMD_EPSILON * SIMD_EPSILON ? btVector3(1, 0, 0) : d / std::sqrt(length2);
  // The direction split along the axis and across it: a ring reaches furthest across.
  const AxisSplit split = split_about(d, axis_);
  const TurnedSphere* best = nullptr;
  btScalar reach = -std::numeric_limits<btScalar>::max();
  for (const TurnedSphere& s : spheres_) {
    const btScalar r = s.along * split.along + s.ring * split.across + s.radius;
    if (r > reach) {
      reach = r;
      best = &s;
    }
  }
  if (!best) return origin_;
  // The margin is taken off along d because Bullet adds it back; the full outline then ends at the
  // spheres' own surfaces.
  return origin_ + axis_ * best->along + split.out * best->ring + d * (best->radius - getMargin());
}

void TurnedSpheresShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                                           btVector3* out, int count) const {
  for (int i = 0; i < count; ++i) out[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

void TurnedSpheresShape::getAabb(const btTransform& pose, btVector3& lo, btVector3& hi) const {
  const btVector3 origin = pose * origin_;
  const btVector3 axis = pose.getBasis() * axis_;
  for (int k = 0; k < 3; ++k) {
    // A circle about the axis reaches this share of its radius along world axis k. For an upright
    // hull, a ring of 2 with radius 1 reaches 3 sideways but 1 upward. The max guards against a
    // slightly negative value from rounding.
    const btScalar across = std::sqrt(std::max<btScalar>(0, 1 - axis[k] * axis[k]));
    btScalar low = std::numeric_limits<btScalar>::max(), high = -low;
    for (const TurnedSphere& s : spheres_) {
      const btScalar centre = s.along * axis[k], reach = s.ring * across + s.radius;
      low = std::min(low, centre - reach);
      high = std::max(high, centre + reach);
    }
    lo[k] = origin[k] + low;
    hi[k] = origin[k] + high;
  }
}

void TurnedSpheresShape::calculateLocalInertia(btScalar mass, btVector3& inertia) const {
  btVector3 lo, hi;
  getCachedLocalAabb(lo, hi);
  const btVector3 e = hi - lo;
  inertia = btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y()) *
            (mass / 12);
}

}  // namespace pf

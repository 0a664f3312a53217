#include "engine/physics/sphere_hull_piece.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pf {

namespace {

constexpr btScalar kPi = std::numbers::pi_v<btScalar>;
constexpr int kSlices = 48;      // slices of the solid along its axis
constexpr int kDirections = 48;  // directions of the outline's half plane

// A sphere as the half plane through the axis shows it: its distance from the axis, its height.
struct Circle {
  btScalar x, y, r;
};

// The distance from the axis to the hull's outline at height y: the nearest of the lines that
// bound the circles' hull, over directions across the half plane.
btScalar outline_radius(const std::vector<Circle>& circles, btScalar y) {
  btScalar best = std::numeric_limits<btScalar>::max();
  for (int k = 1; k < kDirections; ++k) {
    const btScalar a = -kPi / 2 + kPi * static_cast<btScalar>(k) / kDirections;
    const btScalar c = std::cos(a), s = std::sin(a);
    btScalar reach = -std::numeric_limits<btScalar>::max();
    for (const Circle& e : circles) reach = std::max(reach, e.x * c + e.y * s + e.r);
    best = std::min(best, (reach - y * s) / c);
  }
  return std::max<btScalar>(best, 0);
}

}  // namespace

ShapePiece sphere_hull_piece(const std::vector<TurnedSphere>& spheres, const btTransform& local, btScalar margin) {
  std::vector<Circle> circles;
  btScalar lo = std::numeric_limits<btScalar>::max(), hi = -lo;
  for (const TurnedSphere& s : spheres) {
    circles.push_back({s.ring, s.along, s.radius});
    lo = std::min(lo, s.along - s.radius);
    hi = std::max(hi, s.along + s.radius);
  }
  auto shape = std::make_unique<TurnedSpheresShape>(spheres, btVector3(0, 0, 0), btVector3(0, 1, 0), margin);

  // Discs of the solid: volume, centroid, then the moments about the centroid.
  const btScalar dy = (hi - lo) / kSlices;
  std::vector<btScalar> disc_y, disc_r2;
  btScalar volume = 0, moment = 0;
  for (int i = 0; i < kSlices; ++i) {
    const btScalar y = lo + (static_cast<btScalar>(i) + 0.5f) * dy;
    const btScalar r = outline_radius(circles, y);
    disc_y.push_back(y);
    disc_r2.push_back(r * r);
    volume += kPi * r * r * dy;
    moment += kPi * r * r * dy * y;
  }
  ShapePiece p;
  p.shape = std::move(shape);
  p.local = local;
  p.volume = volume;
  const btScalar yc = volume > 0 ? moment / volume : (lo + hi) / 2;
  p.centroid = btVector3(0, yc, 0);
  btScalar across = 0, along = 0;  // per unit volume
  for (size_t i = 0; i < disc_y.size(); ++i) {
    const btScalar v = kPi * disc_r2[i] * dy, d = disc_y[i] - yc;
    across += v * (disc_r2[i] / 4 + d * d + dy * dy / 12);
    along += v * disc_r2[i] / 2;
  }
  if (volume > 0) {
    across /= volume;
    along /= volume;
  } else {
    across = along = (hi - lo) * (hi - lo) / 12;
  }
  p.unit_inertia = btMatrix3x3(across, 0, 0, 0, along, 0, 0, 0, across);
  return p;
}

}  // namespace pf

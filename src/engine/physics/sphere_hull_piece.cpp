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

// What the solid weighs, per unit density: its volume, its centroid's height, and its inertia per unit
// volume about the centroid, across the axis and along it.
struct SolidWeight {
  btScalar volume = 0;
  btScalar centroid = 0;
  btScalar across = 0;
  btScalar along = 0;
};

SolidWeight weigh(const std::vector<TurnedSphere>& spheres) {
  std::vector<Circle> circles;
  btScalar lo = std::numeric_limits<btScalar>::max(), hi = -lo;
  for (const TurnedSphere& s : spheres) {
    circles.push_back({s.ring, s.along, s.radius});
    lo = std::min(lo, s.along - s.radius);
    hi = std::max(hi, s.along + s.radius);
  }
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
  SolidWeight w;
  w.volume = volume;
  const btScalar yc = volume > 0 ? moment / volume : (lo + hi) / 2;
  w.centroid = yc;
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
  w.across = across;
  w.along = along;
  return w;
}

bool same_spheres(const std::vector<TurnedSphere>& a, const std::vector<TurnedSphere>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TurnedSphere& x, const TurnedSphere& y) {
    return x.along == y.along && x.ring == y.ring && x.radius == y.radius;
  });
}

// Every pin of every rack is the same spheres at the same scale: their weight is worked out once
// and kept, keyed by the spheres as given (scale applied), for the last few solids seen.
SolidWeight weight_of(const std::vector<TurnedSphere>& spheres) {
  constexpr size_t kKept = 8;
  static thread_local std::vector<std::pair<std::vector<TurnedSphere>, SolidWeight>> kept;
  for (const auto& [key, weight] : kept)
    if (same_spheres(key, spheres)) return weight;
  if (kept.size() >= kKept) kept.erase(kept.begin());
  kept.emplace_back(spheres, weigh(spheres));
  return kept.back().second;
}

}  // namespace

ShapePiece sphere_hull_piece(const std::vector<TurnedSphere>& spheres, const btTransform& local, btScalar margin) {
  const SolidWeight w = weight_of(spheres);
  ShapePiece p;
  p.shape = std::make_unique<TurnedSpheresShape>(spheres, btVector3(0, 0, 0), btVector3(0, 1, 0), margin);
  p.local = local;
  p.volume = w.volume;
  p.centroid = btVector3(0, w.centroid, 0);
  p.unit_inertia = btMatrix3x3(w.across, 0, 0, 0, w.along, 0, 0, 0, w.across);
  return p;
}

}  // namespace pf

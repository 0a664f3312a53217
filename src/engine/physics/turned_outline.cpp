#include "engine/physics/turned_outline.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace pf {

namespace {

constexpr btScalar kHalfTurn = std::numbers::pi_v<btScalar>;
constexpr btScalar kAngleTolerance = 1e-6f;

struct Circle {
  btScalar across, along, radius;
  // How far the circle reaches along the direction at angle `a` from the across direction.
  btScalar reach(btScalar a) const { return across * std::cos(a) + along * std::sin(a) + radius; }
};

}  // namespace

TurnedOutline::TurnedOutline(const std::vector<TurnedSphere>& spheres) {
  if (spheres.empty()) return;
  std::vector<Circle> circles;
  for (const TurnedSphere& s : spheres) circles.push_back({s.ring, s.along, s.radius});

  // Walk the outline's normals from straight down the axis (-pi/2) to straight up it (pi/2): the
  // circle reaching furthest along a normal owns it, until another overtakes it.
  btScalar angle = -kHalfTurn / 2;
  size_t owner = 0;
  for (size_t i = 1; i < circles.size(); ++i) {
    const btScalar gain = circles[i].reach(angle) - circles[owner].reach(angle);
    // Level at the foot: the one further from the axis leads as the normal turns outwards.
    if (gain > kAngleTolerance || (gain > -kAngleTolerance && circles[i].across > circles[owner].across)) owner = i;
  }
  lines_.push_back({0, -1, circles[owner].reach(angle)});
  for (;;) {
    btScalar next_angle = kHalfTurn / 2;
    size_t next = owner;
    const Circle& c = circles[owner];
    for (size_t j = 0; j < circles.size(); ++j) {
      if (j == owner) continue;
      // circles[j] overtakes where (dx cos a + dy sin a) + dr = 0 turns from below to above:
      // R cos(a - phi) = -dr, rising at a = phi - acos(-dr / R).
      const btScalar dx = circles[j].across - c.across, dy = circles[j].along - c.along, dr = circles[j].radius - c.radius;
      const btScalar r = std::sqrt(dx * dx + dy * dy);
      if (r < kAngleTolerance || -dr / r >= 1 || -dr / r <= -1) continue;
      btScalar a = std::atan2(dy, dx) - std::acos(-dr / r);
      while (a <= angle + kAngleTolerance) a += 2 * kHalfTurn;
      while (a > angle + kAngleTolerance + 2 * kHalfTurn) a -= 2 * kHalfTurn;
      if (a < next_angle) {
        next_angle = a;
        next = j;
      }
    }
    arcs_.push_back({c.across, c.along, c.radius, std::cos(angle), std::sin(angle), std::cos(next_angle),
                     std::sin(next_angle)});
    if (next == owner) break;
    angle = next_angle;
    owner = next;
    lines_.push_back({std::cos(angle), std::sin(angle), circles[owner].reach(angle)});
  }
  lines_.push_back({0, 1, circles[owner].reach(kHalfTurn / 2)});
}

btScalar TurnedOutline::signed_distance(btScalar across, btScalar along, btScalar& normal_across,
                                        btScalar& normal_along) const {
  // Over all outward normals n, the largest n . q - (the hull's reach along n) is the signed
  // distance of q; along an arc it peaks where n points at q, else at a line where arcs meet.
  btScalar best = -std::numeric_limits<btScalar>::max();
  normal_across = 0;
  normal_along = 1;
  for (const Line& l : lines_) {
    const btScalar d = l.normal_across * across + l.normal_along * along - l.offset;
    if (d > best) {
      best = d;
      normal_across = l.normal_across;
      normal_along = l.normal_along;
    }
  }
  for (const Arc& a : arcs_) {
    const btScalar dx = across - a.across, dy = along - a.along;
    // Facing the arc: between its first normal and its last, turning the same way.
    if (a.from_across * dy - a.from_along * dx < 0 || dx * a.to_along - dy * a.to_across < 0) continue;
    const btScalar length = std::sqrt(dx * dx + dy * dy);
    if (length - a.radius > best && length > SIMD_EPSILON) {
      best = length - a.radius;
      normal_across = dx / length;
      normal_along = dy / length;
    }
  }
  return best;
}

AxisSplit split_about(const btVector3& v, const btVector3& axis) {
  AxisSplit s{v.dot(axis), 0, v};
  s.out -= axis * s.along;
  s.across = s.out.length();
  if (s.across > SIMD_EPSILON) {
    s.out /= s.across;
  } else {
    btVector3 other;
    btPlaneSpace1(axis, s.out, other);
  }
  return s;
}

SurfaceDistance TurnedOutline::distance(const btVector3& point, const btVector3& origin, const btVector3& axis) const {
  const AxisSplit s = split_about(point - origin, axis);
  btScalar na = 0, nl = 1;
  const btScalar d = signed_distance(s.across, s.along, na, nl);
  const btVector3 normal = s.out * na + axis * nl;
  return {d, normal, point - normal * d};
}

}  // namespace pf

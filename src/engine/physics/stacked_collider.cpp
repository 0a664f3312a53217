/*
 * Turns a scene's stack of round parts into the pieces of a Bullet collision body. The scene
 * values are bound to fields, then checked, and only then built into pieces; the building step
 * tests no values itself, so it needs that check to have passed. Each piece takes its place from
 * one shared base transform, which keeps the stack aligned at any scale.
 */
#include "engine/physics/stacked_collider.hpp"

#include <BulletCollision/CollisionShapes/btConeShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/data_error.hpp"
#include "engine/physics/shape_piece.hpp"
#include "engine/physics/sphere_hull_piece.hpp"

namespace pf {

namespace {
constexpr btScalar kPi = std::numbers::pi_v<btScalar>;
}  // namespace

void StackedCollider::describe(Describer<StackedCollider>& d) {
  describe_common(d);
  d.field("cylinders", &StackedCollider::cylinders)
      .field("spheres", &StackedCollider::spheres)
      .field("cones", &StackedCollider::cones)
      .field("sphere_hull", &StackedCollider::sphere_hull)
      .field("sphere_rings", &StackedCollider::sphere_rings)
      .field("hull_margin", &StackedCollider::hull_margin)
      .field("gyration", &StackedCollider::gyration);
}

void StackedCollider::fields_applied() {
  check_common();
  if (cylinders.empty() && spheres.empty() && cones.empty() && sphere_hull.empty() && sphere_rings.empty())
    throw DataError("a stacked collider needs at least one cylinder, sphere, cone or sphere hull");
  // Each test states what is valid and negates it, so a NaN, which fails every comparison, is
  // rejected too.
  for (const Vec3& c : cylinders)
    if (!(c.x > 0 && c.z > c.y && std::isfinite(c.y) && std::isfinite(c.z)))
      throw DataError("cylinders: each needs a radius above 0 and a top above its bottom");
  for (const Vec2& s : spheres)
    if (!(s.x > 0 && std::isfinite(s.x) && std::isfinite(s.y))) throw DataError("spheres: each needs a radius above 0");
  for (const Vec2& s : sphere_hull)
    if (!(s.x > 0 && std::isfinite(s.x) && std::isfinite(s.y)))
      throw DataError("sphere_hull: each sphere needs a radius above 0");
  // A ring radius of 0 is allowed: the ring is then a plain sphere on the axis.
  for (const Vec3& r : sphere_rings)
    if (!(r.x > 0 && r.z >= 0 && std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z)))
      throw DataError("sphere_rings: each needs a sphere radius above 0 and a ring radius of 0 or more");
  // Only the lower limit is checked here; the upper one depends on the scale and is applied when
  // the hull is built.
  if (!(hull_margin > 0 && std::isfinite(hull_margin))) throw DataError("hull_margin: needs a margin above 0");
  // One radius without the other is refused: [0.3, 0] gives true != false and throws. build_pieces
  // can therefore test the first alone.
  if (!(gyration.x >= 0 && gyration.y >= 0 && std::isfinite(gyration.x) && std::isfinite(gyration.y)) ||
      (gyration.x > 0) != (gyration.y > 0))
    throw DataError("gyration: needs both radii above 0, or both 0 for an even solid");
  // A tip below the base is valid; only equal heights, a cone of no volume, are refused.
  for (const Vec3& c : cones)
    if (!(c.x > 0 && std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z) && c.z != c.y))
      throw DataError("cones: each needs a radius above 0 and a tip away from its base");
}

// Appends to `out` and leaves what it already holds.
void StackedCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  const btVector3 s = scale.absolute();
  // A round shape has one radius, so the wider of the two cross scales sets it: with scale (2, 1,
  // 3) a radius of 1 becomes 3. Heights follow y alone.
  const btScalar across = std::max(s.x(), s.z());
  const btTransform base = centered(scale);
  auto at_height = [&](btScalar y) {
    return base * btTransform(btQuaternion::getIdentity(), btVector3(0, y * s.y(), 0));
  };
  for (const Vec3& c : cylinders) {
    // Bottom 1 and top 3 at a y scale of 2 give h = 4, half extent 2 and a centre at height 4.
    const btScalar r = c.x * across, h = (c.z - c.y) * s.y();
    auto shape = std::make_unique<btCylinderShape>(btVector3(r, h / 2, r));
    fit_margin(*shape, std::min(h / 2, r));
    out.push_back(primitive_piece(std::move(shape), at_height((c.y + c.z) / 2), kPi * r * r * h));
  }
  for (const Vec2& sp : spheres) {
    const btScalar r = sp.x * across;
    out.push_back(primitive_piece(std::make_unique<btSphereShape>(r), at_height(sp.y), 4.0f / 3.0f * kPi * r * r * r));
  }
  if (!sphere_hull.empty() || !sphere_rings.empty()) {
    // Centred on the spheres' middle height, so its own frame sits inside it.
    btScalar lo = std::numeric_limits<btScalar>::max(), hi = -lo, smallest = lo;
    for (const Vec2& sp : sphere_hull) {
      lo = std::min<btScalar>(lo, sp.y);
      hi = std::max<btScalar>(hi, sp.y);
      smallest = std::min<btScalar>(smallest, sp.x * across);
    }
    for (const Vec3& ring : sphere_rings) {
      lo = std::min<btScalar>(lo, ring.y);
      hi = std::max<btScalar>(hi, ring.y);
      smallest = std::min<btScalar>(smallest, ring.x * across);
    }
    // The middle is in unscaled units, as at_height scales it. Centres at 0.1 and 0.3 give 0.2,
    // leaving the spheres at -0.1 and 0.1 times the y scale.
    const btScalar mid = (lo + hi) / 2;
    std::vector<TurnedSphere> hull;
    for (const Vec2& sp : sphere_hull) hull.push_back({(sp.y - mid) * s.y(), 0, sp.x * across});
    for (const Vec3& ring : sphere_rings) hull.push_back({(ring.y - mid) * s.y(), ring.z * across, ring.x * across});
    // Half the smallest scaled radius caps the margin, keeping it below that radius as
    // sphere_hull_piece requires: 0.04 with a smallest radius of 0.05 becomes 0.025.
    ShapePiece piece = sphere_hull_piece(hull, at_height(mid), std::min<btScalar>(hull_margin, smallest / 2));
    if (gyration.x > 0) {
      // Radii [0.3, 0.1] at a cross scale of 2 give a diagonal of 0.36, 0.04, 0.36, the middle one
      // about the y axis.
      const btScalar a = gyration.x * across, b = gyration.y * across;
      piece.unit_inertia = btMatrix3x3(a * a, 0, 0, 0, b * b, 0, 0, 0, a * a);
    }
    out.push_back(std::move(piece));
  }
  for (const Vec3& c : cones) {
    // Bullet's cone stands on its base with its tip up, centred halfway; a tip below turns it over.
    const btScalar r = c.x * across, h = std::abs(c.z - c.y) * s.y();
    // Bullet's margin lies outside a cone's surface (it keeps the default: a thinner one makes a
    // resting cone tremble, its contacts found by penetration now and then).
    auto shape = std::make_unique<btConeShape>(r, h);
    btTransform t = at_height((c.y + c.z) / 2);
    // Multiplied on the right, the half turn is about the cone's own centre, which stays where it
    // was.
    if (c.z < c.y) t = t * btTransform(btQuaternion(btVector3(1, 0, 0), kPi));
    ShapePiece p = primitive_piece(std::move(shape), t, kPi * r * r * h / 3);
    // In the cone's own frame, so the half turn carries it along: with h = 4 the base is at -2 and
    // the centroid at -1.
    p.centroid = btVector3(0, -h / 4, 0);  // a quarter of the height above the base
    out.push_back(std::move(p));
  }
}

}  // namespace pf

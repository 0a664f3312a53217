#include "engine/physics/stacked_collider.hpp"

#include <BulletCollision/CollisionShapes/btConeShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btMultiSphereShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/data_error.hpp"
#include "engine/physics/shape_piece.hpp"

namespace pf {

namespace {
constexpr btScalar kPi = std::numbers::pi_v<btScalar>;
}  // namespace

void StackedCollider::describe(Describer<StackedCollider>& d) {
  describe_common(d);
  d.field("cylinders", &StackedCollider::cylinders)
      .field("spheres", &StackedCollider::spheres)
      .field("cones", &StackedCollider::cones)
      .field("sphere_hull", &StackedCollider::sphere_hull);
}

void StackedCollider::fields_applied() {
  check_common();
  if (cylinders.empty() && spheres.empty() && cones.empty() && sphere_hull.empty())
    throw DataError("a stacked collider needs at least one cylinder, sphere or cone");
  for (const Vec3& c : cylinders)
    if (!(c.x > 0 && c.z > c.y && std::isfinite(c.y) && std::isfinite(c.z)))
      throw DataError("cylinders: each needs a radius above 0 and a top above its bottom");
  for (const Vec2& s : spheres)
    if (!(s.x > 0 && std::isfinite(s.x) && std::isfinite(s.y))) throw DataError("spheres: each needs a radius above 0");
  for (const Vec2& s : sphere_hull)
    if (!(s.x > 0 && std::isfinite(s.x) && std::isfinite(s.y)))
      throw DataError("sphere_hull: each sphere needs a radius above 0");
  for (const Vec3& c : cones)
    if (!(c.x > 0 && std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z) && c.z != c.y))
      throw DataError("cones: each needs a radius above 0 and a tip away from its base");
}

void StackedCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  const btVector3 s = scale.absolute();
  const btScalar across = std::max(s.x(), s.z());
  const btTransform base = centered(scale);
  auto at_height = [&](btScalar y) {
    return base * btTransform(btQuaternion::getIdentity(), btVector3(0, y * s.y(), 0));
  };
  for (const Vec3& c : cylinders) {
    const btScalar r = c.x * across, h = (c.z - c.y) * s.y();
    auto shape = std::make_unique<btCylinderShape>(btVector3(r, h / 2, r));
    fit_margin(*shape, std::min(h / 2, r));
    out.push_back(primitive_piece(std::move(shape), at_height((c.y + c.z) / 2), kPi * r * r * h));
  }
  for (const Vec2& sp : spheres) {
    const btScalar r = sp.x * across;
    out.push_back(primitive_piece(std::make_unique<btSphereShape>(r), at_height(sp.y), 4.0f / 3.0f * kPi * r * r * r));
  }
  if (!sphere_hull.empty()) {
    // Centred on the spheres' middle height, so its own frame sits inside it.
    btScalar lo = sphere_hull.front().y, hi = lo;
    for (const Vec2& sp : sphere_hull) {
      lo = std::min<btScalar>(lo, sp.y);
      hi = std::max<btScalar>(hi, sp.y);
    }
    const btScalar mid = (lo + hi) / 2;
    std::vector<btVector3> at;
    std::vector<btScalar> radii;
    btScalar volume = 0;
    for (size_t i = 0; i < sphere_hull.size(); ++i) {
      const Vec2& sp = sphere_hull[i];
      at.emplace_back(0, (sp.y - mid) * s.y(), 0);
      radii.push_back(sp.x * across);
      // Roughly: each sphere and the frustum that joins it to the next.
      volume += 2.0f / 3.0f * kPi * radii.back() * radii.back() * radii.back() / 2;
      if (i > 0) {
        const btScalar r0 = radii[i - 1], r1 = radii[i], h = std::abs(at[i].y() - at[i - 1].y());
        volume += kPi * h * (r0 * r0 + r0 * r1 + r1 * r1) / 3;
      }
    }
    auto shape = std::make_unique<btMultiSphereShape>(at.data(), radii.data(), static_cast<int>(at.size()));
    out.push_back(primitive_piece(std::move(shape), at_height(mid), volume));
  }
  for (const Vec3& c : cones) {
    // Bullet's cone stands on its base with its tip up, centred halfway; a tip below turns it over.
    const btScalar r = c.x * across, h = std::abs(c.z - c.y) * s.y();
    // Bullet's margin lies outside a cone's surface (it keeps the default: a thinner one makes a
    // resting cone tremble, its contacts found by penetration now and then).
    auto shape = std::make_unique<btConeShape>(r, h);
    btTransform t = at_height((c.y + c.z) / 2);
    if (c.z < c.y) t = t * btTransform(btQuaternion(btVector3(1, 0, 0), kPi));
    ShapePiece p = primitive_piece(std::move(shape), t, kPi * r * r * h / 3);
    p.centroid = btVector3(0, -h / 4, 0);  // a quarter of the height above the base
    out.push_back(std::move(p));
  }
}

}  // namespace pf

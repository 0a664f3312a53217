/*
 * Checks a sphere collider's fields and turns them into a single Bullet sphere piece.
 */
#include "engine/physics/sphere_collider.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <numbers>

#include "engine/core/data_error.hpp"
#include "engine/physics/shape_piece.hpp"

namespace pf {

void SphereCollider::describe(Describer<SphereCollider>& d) {
  describe_common(d);
  d.field("radius", &SphereCollider::radius);
}

void SphereCollider::fields_applied() {
  check_common();
  // Negated so that NaN is rejected as well.
  if (!(radius > 0)) throw DataError("radius must be greater than 0");
}

void SphereCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  const btVector3 s = scale.absolute();
  // Taking absolute values first lets a mirrored axis count by its size: radius 0.5 under scale
  // (1, -3, 2) gives 1.5, where the signed maximum would give 1.
  const btScalar r = radius * s[s.maxAxis()];
  const btScalar volume = static_cast<btScalar>(4.0 / 3.0 * std::numbers::pi) * r * r * r;
  out.push_back(primitive_piece(std::make_unique<btSphereShape>(r), centered(scale), volume));
}

}  // namespace pf

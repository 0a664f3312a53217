/*
 * Turns a capsule's scene fields into one Bullet shape: the fields are registered, checked once
 * filled in, and then scaled and measured for a single piece that carries its volume.
 */
#include "engine/physics/capsule_collider.hpp"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <numbers>

#include "engine/core/data_error.hpp"
#include "engine/physics/shape_piece.hpp"

namespace pf {

void CapsuleCollider::describe(Describer<CapsuleCollider>& d) {
  describe_common(d);
  d.field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::fields_applied() {
  check_common();
  // Negated so that NaN, which fails each comparison, is rejected too.
  if (!(radius > 0)) throw DataError("radius must be greater than 0");
  if (!(height >= 0)) throw DataError("height must be 0 or more");
}

void CapsuleCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  const AxisExtent e = scaled_extent(radius, height, axis, scale);
  // Bullet's capsule height covers just the straight part, so both caps come off: length 2 with
  // radius 0.5 leaves 1. Length 0.6 with radius 0.5 would give -0.4 and is held at 0, a sphere.
  const btScalar straight = std::max<btScalar>(0, e.length - 2 * e.radius);
  std::unique_ptr<btCollisionShape> shape;
  if (axis == ColliderAxis::X)
    shape = std::make_unique<btCapsuleShapeX>(e.radius, straight);
  else if (axis == ColliderAxis::Z)
    shape = std::make_unique<btCapsuleShapeZ>(e.radius, straight);
  else
    shape = std::make_unique<btCapsuleShape>(e.radius, straight);
  const btScalar pi = static_cast<btScalar>(std::numbers::pi);
  const btScalar volume = pi * e.radius * e.radius * (straight + 4.0f / 3.0f * e.radius);
  out.push_back(primitive_piece(std::move(shape), centered(scale), volume));
}

}  // namespace pf

/*
 * Turns a radius, a height and an axis into one Bullet cylinder piece with its exact volume.
 * fields_applied rejects sizes that make no solid; build_pieces scales the rest, picks the shape
 * class for the axis and appends to the caller's list.
 */
#include "engine/physics/cylinder_collider.hpp"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <algorithm>
#include <numbers>

#include "engine/core/data_error.hpp"
#include "engine/physics/shape_piece.hpp"

namespace pf {

void CylinderCollider::describe(Describer<CylinderCollider>& d) {
  describe_common(d);
  d.field("radius", &CylinderCollider::radius)
      .field("height", &CylinderCollider::height)
      .field("axis", &CylinderCollider::axis);
}

void CylinderCollider::fields_applied() {
  check_common();
  // Negated so that NaN, which fails every comparison, is rejected as well.
  if (!(radius > 0)) throw DataError("radius must be greater than 0");
  if (!(height > 0)) throw DataError("height must be greater than 0");
}

void CylinderCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  const AxisExtent e = scaled_extent(radius, height, axis, scale);
  // Bullet takes half extents: a scaled length of 2 gives h = 1.
  const btScalar h = e.length / 2;
  std::unique_ptr<btCylinderShape> shape;
  if (axis == ColliderAxis::X)
    shape = std::make_unique<btCylinderShapeX>(btVector3(h, e.radius, e.radius));
  else if (axis == ColliderAxis::Z)
    shape = std::make_unique<btCylinderShapeZ>(btVector3(e.radius, e.radius, h));
  else
    shape = std::make_unique<btCylinderShape>(btVector3(e.radius, h, e.radius));
  // A flat disc is thinnest along its axis, a long rod across it.
  fit_margin(*shape, std::min(h, e.radius));
  const btScalar volume = static_cast<btScalar>(std::numbers::pi) * e.radius * e.radius * e.length;
  out.push_back(primitive_piece(std::move(shape), centered(scale), volume));
}

}  // namespace pf

/*
 * Checks a box's size and turns it into one Bullet shape piece, passed on with its volume.
 */
#include "engine/physics/box_collider.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/data_error.hpp"
#include "engine/physics/shape_piece.hpp"

namespace pf {

void BoxCollider::describe(Describer<BoxCollider>& d) {
  describe_common(d);
  d.field("size", &BoxCollider::size);
}

void BoxCollider::fields_applied() {
  check_common();
  // Written as a negation so that NaN is rejected too.
  if (!(size.x > 0 && size.y > 0 && size.z > 0))
    throw DataError("size must be greater than 0 along every axis");
}

void BoxCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  // Bullet takes half extents, and a mirrored axis counts by its absolute scale: size 2 at scale
  // -3 gives 3.
  const btVector3 half = btVector3(size.x, size.y, size.z) * scale.absolute() * 0.5f;
  auto box = std::make_unique<btBoxShape>(half);
  fit_margin(*box, half[half.minAxis()]);
  out.push_back(primitive_piece(std::move(box), centered(scale), 8 * half.x() * half.y() * half.z()));
}

}  // namespace pf

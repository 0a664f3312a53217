/*
 * Helpers for building collider pieces: they wrap a primitive shape with its inertia, fold a
 * placement into a shape that can carry it, and work out margins and scaled sizes.
 */
#include "engine/physics/shape_piece.hpp"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <algorithm>

#include "engine/physics/turned_spheres_shape.hpp"

namespace pf {

ShapePiece primitive_piece(std::unique_ptr<btCollisionShape> shape, const btTransform& local,
                           btScalar volume) {
  ShapePiece p;
  btVector3 inertia(0, 0, 0);
  // Mass 1 gives inertia per unit mass. This must come before the move below, which empties
  // `shape`.
  shape->calculateLocalInertia(1, inertia);
  p.unit_inertia = btMatrix3x3(inertia.x(), 0, 0, 0, inertia.y(), 0, 0, 0, inertia.z());
  p.shape = std::move(shape);
  p.local = local;
  p.volume = volume;
  return p;
}

bool bake_placement(ShapePiece& piece, const btTransform& placement) {
  // A sphere looks the same turned any way: a hull of spheres carries its placement in its axis.
  auto* turned = dynamic_cast<TurnedSpheresShape*>(piece.shape.get());
  if (!turned) return false;
  // The old shape is freed here, so `turned` dangles afterwards. piece.local stays as it was: on
  // true the caller must not apply the placement again.
  piece.shape = std::unique_ptr<btCollisionShape>(turned->moved(placement).release());
  return true;
}

void fit_margin(btConvexInternalShape& shape, btScalar smallest_half_extent) {
  // A margin of 0.04 drops to 0.02 for a half extent of 0.1, but stays for 0.5, where the limit is
  // 0.1.
  shape.setMargin(std::min(shape.getMargin(), 0.2f * smallest_half_extent));
}

AxisExtent scaled_extent(float radius, float length, ColliderAxis axis, const btVector3& scale) {
  const btVector3 s = scale.absolute();
  const int a = static_cast<int>(axis);
  // The remainders pick the other two axes: for axis index 1 and scale (2, 3, -4), the radius
  // grows by 4 and the length by 3.
  const btScalar across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
  return {radius * across, length * s[a]};
}

}  // namespace pf

#pragma once
// One convex (or, for static meshes, concave) piece of a collider, as a collider builds it for the
// physics world: the Bullet shape, where it sits in the collider object's frame (scale applied),
// and its mass distribution for a uniform density.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/collider_axis.hpp"

class btConvexInternalShape;

namespace pf {

struct ShapePiece {
  std::unique_ptr<btCollisionShape> shape;         // already scaled
  btTransform local = btTransform::getIdentity();  // in the collider object's frame, metres
  btScalar volume = 0;                             // cubic metres (0 for a static-only mesh)
  btVector3 centroid{0, 0, 0};                     // in the piece's own frame
  // Inertia per unit mass about the centroid, in the piece's own frame (square metres).
  btMatrix3x3 unit_inertia = btMatrix3x3::getIdentity();
  bool dynamic_ok = true;  // false for a triangle mesh, which only static or kinematic bodies may use
};

// A piece of a primitive Bullet shape centred on its own origin, with its inertia from Bullet.
ShapePiece primitive_piece(std::unique_ptr<btCollisionShape> shape, const btTransform& local,
                           btScalar volume);

// Moves a placement into the piece's shape where the shape can carry it (a hull of turned spheres:
// its axis), so the piece sits at its body's origin and the body needs no compound around a
// lone piece. False, and the piece unchanged, for shapes that cannot.
bool bake_placement(ShapePiece& piece, const btTransform& placement);

// Shrinks Bullet's default collision margin on a box or cylinder whose smallest half extent is
// small, so thin walls keep their thickness (those shapes keep their outer size when it changes).
void fit_margin(btConvexInternalShape& shape, btScalar smallest_half_extent);

// The radius and length of a round shape lying along `axis` under a scale: the length takes the
// axis's scale, the radius the larger of the other two.
struct AxisExtent {
  btScalar radius;
  btScalar length;
};
AxisExtent scaled_extent(float radius, float length, ColliderAxis axis, const btVector3& scale);

}  // namespace pf

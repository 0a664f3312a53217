#pragma once
// Friction that changes along a collider (an oiled lane that dries toward its far end): the
// collider's `friction_along` gives its friction at points along its object's own z axis, in scene
// units from the object's origin, with straight lines between them and the end values beyond. A
// contact with such a collider takes its friction from where it touches, combined with the other
// collider's as Bullet combines any two (their product), every step the contact is renewed.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

#include "engine/core/math.hpp"

namespace pf {

struct FrictionAlong {
  std::vector<Vec2> points;  // [distance along z, friction], rising distances
  float rolling = 0;         // the collider's rolling friction

  // The friction at this distance along the object's z axis.
  float at(float distance) const;
};

// Makes a collision object take its friction from `profile` (which must outlive it), or, given
// null, from its own friction again.
void use_friction_along(btCollisionObject& object, const FrictionAlong* profile);

// Rejects a profile whose distances do not rise or whose friction is negative (throws DataError).
void check_friction_along(const std::vector<Vec2>& points);

}  // namespace pf

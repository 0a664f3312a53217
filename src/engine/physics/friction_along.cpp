/*
 * Gives a contact point the friction found where it touches. use_friction_along stores a profile
 * in the collision object's user pointer and sets the custom material flag; Bullet then calls
 * contact_added, which finds the profile by that flag, takes the touch point into the object's
 * frame and interpolates over its z. While the flag is set, the user pointer must hold nothing but
 * a FrictionAlong.
 */
#include "engine/physics/friction_along.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

#include <cmath>

#include "engine/core/data_error.hpp"

namespace pf {

float FrictionAlong::at(float distance) const {
  if (points.empty()) return 0;
  if (distance <= points.front().x) return points.front().y;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1];
    const Vec2 b = points[i];
    // Strictly rising distances keep the divisor above zero. With points [0, 0.1] and [10, 0.3],
    // distance 5 gives 0.1 + 0.2 * 5 / 10 = 0.2.
    if (distance <= b.x) return a.y + (b.y - a.y) * (distance - a.x) / (b.x - a.x);
  }
  return points.back().y;
}

namespace {

const FrictionAlong* profile_of(const btCollisionObject* o) {
  // The flag comes first because it alone tells that the untyped pointer may be cast.
  if (!(o->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK)) return nullptr;
  return static_cast<const FrictionAlong*>(o->getUserPointer());
}

// Bullet calls this for every contact point it adds or renews on an object with the flag set.
bool contact_added(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper* b,
                   int, int) {
  const btCollisionObject* oa = a->getCollisionObject();
  const btCollisionObject* ob = b->getCollisionObject();
  const FrictionAlong* profile = profile_of(oa);
  const btCollisionObject* self = oa;
  const btCollisionObject* other = ob;
  // When both objects have a profile, only that of the first is used; the other counts with its
  // plain friction.
  if (!profile) {
    profile = profile_of(ob);
    self = ob;
    other = oa;
  }
  if (!profile) return false;
  const btVector3 touch = (cp.m_positionWorldOnA + cp.m_positionWorldOnB) * 0.5f;
  const btScalar along = self->getWorldTransform().invXform(touch).z();
  const btScalar mu = profile->at(along);
  cp.m_combinedFriction = mu * other->getFriction();
  // Each side's rolling friction is weighted by the other side's sliding friction, with mu as this
  // side's.
  cp.m_combinedRollingFriction = profile->rolling * other->getFriction() + mu * other->getRollingFriction();
  return true;
}

}  // namespace

void use_friction_along(btCollisionObject& object, const FrictionAlong* profile) {
  // One global hook serves all objects, so setting it again is harmless.
  gContactAddedCallback = contact_added;
  const int flags = object.getCollisionFlags();
  object.setUserPointer(const_cast<FrictionAlong*>(profile));  // Bullet's user pointer is not const
  object.setCollisionFlags(profile ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                                   : flags & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

void check_friction_along(const std::vector<Vec2>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (!(std::isfinite(points[i].x) && std::isfinite(points[i].y) && points[i].y >= 0))
      throw DataError("friction_along: each point must be finite, its friction 0 or more");
    if (i > 0 && !(points[i].x > points[i - 1].x))
      throw DataError("friction_along: distances must rise from point to point");
  }
}

}  // namespace pf

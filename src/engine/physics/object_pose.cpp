/*
 * Reads transforms for physics; scale and change count come from walking parent links upward from
 * the object itself.
 */
#include "engine/physics/object_pose.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/bullet_math.hpp"

namespace pf {

btTransform world_pose(const Object& object) {
  return to_bt(object.position(), object.rotation());
}

btVector3 world_scale(const Object& object) {
  btVector3 s(1, 1, 1);
  // Rotation plays no part: local (2, 1, 1) under parent (3, 1, 1) gives (6, 1, 1).
  for (const Object* o = &object; o; o = o->parent()) s *= to_bt(o->local_scale());
  return s;
}

uint64_t outside_changes(const Object& object, const Object* stop) {
  uint64_t sum = 0;
  // A `stop` that is not on the chain is never met, so the sum then runs to the root.
  for (const Object* o = &object; o && o != stop; o = o->parent()) sum += o->transform_changes();
  return sum;
}

}  // namespace pf

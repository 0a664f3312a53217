/*
 * Ties colliders to the physics world found through their scene, and holds the value checks and
 * centre transform the collider kinds share. The world is looked up at every enable and disable,
 * and a scene without one makes both do nothing.
 */
#include "engine/physics/collider.hpp"

#include <LinearMath/btTransform.h>

#include <cmath>

#include "engine/core/data_error.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/friction_along.hpp"
#include "engine/physics/physics_world.hpp"

namespace pf {

static PhysicsWorld* world_of(const Component& c) {
  return c.scene().systems().find<PhysicsWorld>();
}

void Collider::on_enable() {
  if (PhysicsWorld* w = world_of(*this)) w->add_collider(*this);
}

void Collider::on_disable() {
  if (PhysicsWorld* w = world_of(*this)) w->remove_collider(*this);
}

void Collider::on_destroy() {
  on_disable();
}

static void check_non_negative(const char* name, float v) {
  // Infinity would pass v >= 0, so it needs the finite test; NaN fails both.
  if (!(std::isfinite(v) && v >= 0)) throw DataError(std::string(name) + " must be 0 or more");
}

void Collider::check_common() const {
  check_non_negative("friction", friction);
  check_friction_along(friction_along);
  check_non_negative("rolling_friction", rolling_friction);
  check_non_negative("spinning_friction", spinning_friction);
  if (!(restitution >= 0 && restitution <= 1)) throw DataError("restitution must be between 0 and 1");
  if (!(std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z)))
    throw DataError("center must be finite");
}

btTransform Collider::centered(const btVector3& scale) const {
  // The vectors multiply component by component: centre (1, 0, 0) under scale (2, 1, 1) lands at
  // (2, 0, 0), unrotated.
  return btTransform(btQuaternion::getIdentity(), btVector3(center.x, center.y, center.z) * scale);
}

}  // namespace pf

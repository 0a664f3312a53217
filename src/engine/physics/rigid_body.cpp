/*
 * Lets scene data and game code drive a Bullet body through the scene's PhysicsWorld. Enabling and
 * disabling add the component to that world and remove it; the motion methods fetch the Bullet
 * body through live() on each call instead of keeping a pointer. Without a body the getters return
 * zero velocity or "sleeping", and the other calls do nothing. Changes to force or velocity skip
 * kinematic bodies and, apart from sleep(), end by waking the body.
 */
#include "engine/physics/rigid_body.hpp"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>

#include "engine/core/data_error.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/physics_world.hpp"

namespace pf {

// The strings are the names that scene fields and messages use, so changing one breaks data that
// relies on it, while renaming a member does not.
void RigidBody::describe(Describer<RigidBody>& d) {
  d.field("mass", &RigidBody::mass)
      .field("center_of_mass", &RigidBody::center_of_mass)
      .field("linear_damping", &RigidBody::linear_damping)
      .field("angular_damping", &RigidBody::angular_damping)
      .field("is_kinematic", &RigidBody::is_kinematic)
      .field("use_gravity", &RigidBody::use_gravity)
      .field("continuous", &RigidBody::continuous)
      .field("sleep_linear", &RigidBody::sleep_linear)
      .field("sleep_angular", &RigidBody::sleep_angular)
      .field("starts_asleep", &RigidBody::starts_asleep);
  d.op("sleep", &RigidBody::sleep).op("wake_up", &RigidBody::wake_up);
}

void RigidBody::fields_applied() {
  // Infinity passes mass > 0, so the finite test is what rejects it.
  if (!is_kinematic && !(std::isfinite(mass) && mass > 0)) throw DataError("mass must be greater than 0");
  // The range is negated rather than tested from outside so that NaN, which fails both
  // comparisons, is rejected too.
  if (!(linear_damping >= 0 && linear_damping <= 1))
    throw DataError("linear_damping must be between 0 and 1");
  if (!(angular_damping >= 0 && angular_damping <= 1))
    throw DataError("angular_damping must be between 0 and 1");
  if (!(sleep_linear >= 0 && std::isfinite(sleep_linear))) throw DataError("sleep_linear must be 0 or more");
  if (!(sleep_angular >= 0 && std::isfinite(sleep_angular)))
    throw DataError("sleep_angular must be 0 or more");
  if (center_of_mass && !(std::isfinite(center_of_mass->x) && std::isfinite(center_of_mass->y) &&
                          std::isfinite(center_of_mass->z)))
    throw DataError("center_of_mass must be finite");
}

static PhysicsWorld* world_of(const Component& c) {
  return c.scene().systems().find<PhysicsWorld>();
}

void RigidBody::on_enable() {
  if (PhysicsWorld* w = world_of(*this)) w->add_body(*this);
}

void RigidBody::on_disable() {
  if (PhysicsWorld* w = world_of(*this)) w->remove_body(*this);
}

void RigidBody::on_destroy() {
  // When on_disable() has already run, this asks for the removal a second time, so remove_body()
  // must accept a body that is no longer in the world.
  on_disable();
}

// The const getters come through here too, so merely reading a velocity can make the world apply
// its pending changes.
btRigidBody* RigidBody::live() const {
  PhysicsWorld* w = world_of(*this);
  return w ? w->prepare_body(*this) : nullptr;
}

void RigidBody::add_force(const Vec3& force, ForceMode mode) {
  btRigidBody* b = live();
  if (!b || is_kinematic) return;
  const btVector3 f = to_bt(force);
  // For a Bullet body of mass 2 and a vector of length 10, Force accelerates it by 5 and
  // Acceleration by 10, because the 20 applied is divided by the mass again. Impulse adds 5 to the
  // velocity at once, VelocityChange 10.
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      b->applyCentralForce(f * mass);
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->setLinearVelocity(b->getLinearVelocity() + f);
      break;
  }
  // Bullet does not move a sleeping body, and a new force or velocity alone does not wake it.
  // Activating also restarts its idle time.
  b->activate(true);
}

void RigidBody::add_relative_force(const Vec3& force, ForceMode mode) {
  // The rotation is read once, so the force keeps this world direction if the body turns
  // afterwards.
  add_force(object().rotation() * force, mode);
}

Vec3 RigidBody::velocity() const {
  btRigidBody* b = live();
  return b ? to_vec3(b->getLinearVelocity()) : Vec3(0);
}

void RigidBody::set_velocity(const Vec3& v) {
  btRigidBody* b = live();
  if (!b || is_kinematic) return;
  b->setLinearVelocity(to_bt(v));
  b->activate(true);
}

Vec3 RigidBody::angular_velocity() const {
  btRigidBody* b = live();
  return b ? to_vec3(b->getAngularVelocity()) : Vec3(0);
}

void RigidBody::set_angular_velocity(const Vec3& w) {
  btRigidBody* b = live();
  if (!b || is_kinematic) return;
  b->setAngularVelocity(to_bt(w));
  b->activate(true);
}

void RigidBody::sleep() {
  btRigidBody* b = live();
  if (!b || is_kinematic) return;
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  // Forces added since the last step would otherwise still act if the body were woken before the
  // world clears them.
  b->clearForces();
  b->setDeactivationTime(0);  // put to sleep, not come to rest: the physics world wakes it as a new rack's pin
  b->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wake_up() {
  // Unlike the setters, this reaches kinematic bodies too: Bullet activates those only when forced
  // with true.
  if (btRigidBody* b = live()) b->activate(true);
}

bool RigidBody::is_sleeping() const {
  btRigidBody* b = live();
  // A body that is merely idle enough to want sleep (WANTS_DEACTIVATION) still counts as awake.
  return !b || b->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace pf

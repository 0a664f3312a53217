#pragma once
// A rigid body as an engine component. Its shape is made of the colliders on its object and the
// objects below it (down to, not into, another body). Without a RigidBody, colliders are static.

#include <cstdint>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/force_mode.hpp"

class btRigidBody;

namespace pf {

class PhysicsWorld;

class RigidBody : public Component {
 public:
  // Scene fields below, and the operations "sleep" and "wake_up" for messages.
  static void describe(Describer<RigidBody>& d);

  float mass = 1.0f;                   // kilograms, > 0 (ignored by a kinematic body)
  std::optional<Vec3> center_of_mass;  // in the object's own frame, metres; absent: from the colliders
  float linear_damping = 0.0f;         // fraction of linear velocity lost per second, 0..1
  float angular_damping = 0.05f;       // fraction of angular velocity lost per second, 0..1
  bool is_kinematic = false;           // moved only by setting its object's transform; pushes others
  bool use_gravity = true;             // the scene's gravity acts on it
  bool continuous = false;             // continuous collision detection for a fast body of one convex
                                       // piece, such as the ball (Bullet cannot sweep a compound)
  float sleep_linear = 0.15f;          // below this speed (m/s, converted with the scene's units per metre)
                                       // for the scene's sleep time, with the angular one, it sleeps
  float sleep_angular = 0.2f;          // below this turn rate (rad/s) for the sleep time, with the linear one
  bool starts_asleep = false;          // placed at rest (a rack of pins on the deck): asleep from its first
                                       // step until something touches it, instead of settling for 2 s

  // Rejects a mass, damping or threshold out of range (throws DataError).
  void fields_applied();
  // Joins the scene's physics world; it gathers its colliders at the world's next flush.
  void on_enable() override;
  // Leaves the physics world at once; its colliders left behind become static.
  void on_disable() override;
  // The same as on_disable (idempotent).
  void on_destroy() override;

  // Adds a force in world axes (see ForceMode for how it acts). No effect on a kinematic body.
  void add_force(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Adds a force given in the object's own axes.
  void add_relative_force(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Linear velocity of the centre of mass, world axes, m/s.
  Vec3 velocity() const;
  // Sets it at once (and wakes the body); no effect on a kinematic body.
  void set_velocity(const Vec3& v);
  // Angular velocity, world axes, rad/s.
  Vec3 angular_velocity() const;
  // Sets it at once (and wakes the body); no effect on a kinematic body.
  void set_angular_velocity(const Vec3& w);
  // Stops the body (both velocities zero) and puts it to sleep until something wakes it.
  void sleep();
  // Wakes a sleeping body.
  void wake_up();
  // True while the body sleeps (or is outside the physics world).
  bool is_sleeping() const;

  // The world's entry for this body (set by the world; -1 while outside it).
  int32_t slot() const { return slot_; }
  void set_slot(int32_t slot) { slot_ = slot; }

 private:
  // The Bullet body, with the world's pending changes applied; null outside the world.
  btRigidBody* live() const;

  int32_t slot_ = -1;
};

}  // namespace pf

#pragma once
// The Bullet objects of one physics world (collision configuration, dispatcher, broadphase,
// solver, dynamics world) and the few operations the rest of the library needs of them.

#include <memory>

#include "engine/physics/physics_entry.hpp"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionWorld;

namespace pf {

class BulletWorld {
 public:
  // An empty world with this gravity, m/s^2.
  explicit BulletWorld(const btVector3& gravity);
  // Passes of the contact solver in each step.
  void set_solver_iterations(int iterations);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // Adds a built entry's collision object under its slot number, in its collision group.
  void insert(PhysicsEntry& entry, int32_t slot);
  // Takes an entry's collision object out (its contacts go with it).
  void withdraw(PhysicsEntry& entry);
  // One fixed step of h seconds (forces added before it act during it, then are cleared).
  void step(btScalar h);
  // Wakes the bodies touching a collision object (before it moves or leaves).
  void wake_touching(const btCollisionObject& object);
  // Wakes the bodies whose bounds overlap an object's (after static scenery moved onto them).
  void wake_in_bounds(const btCollisionObject& object);
  // Recomputes the bounds of an object moved by hand.
  void update_bounds(btCollisionObject& object);
  // Grows with every object put into the world or taken out of it.
  uint64_t layout() const { return layout_; }

  // For ray casts.
  const btCollisionWorld& collision_world() const;
  // For the trigger volumes' pairs and tests.
  btCollisionWorld& collision_world();

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  uint32_t insertions_ = 0;
  uint64_t layout_ = 0;
};

}  // namespace pf

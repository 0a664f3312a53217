#pragma once
// Which Bullet object each collider is part of, kept up to date as components come and go. A
// collider belongs to the nearest rigid body on its object or above it (its piece of that body's
// compound); without one it is a static object of its own; a trigger is always an object of its
// own, moving with the body it belongs to. Additions wait for the next flush (so a body finds all
// the colliders below it, whatever order they were enabled in); removals happen at once (the
// component is about to go away).

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/bullet_world.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_registry.hpp"

namespace pf {

class RigidBody;

class ColliderPlacement {
 public:
  // Places into `bullet`, keeping its records in `registry` and telling `tracker` what left.
  // Speeds in metres per second become scene units with `units_per_metre`.
  ColliderPlacement(BulletWorld& bullet, PhysicsRegistry& registry, ContactTracker& tracker, float units_per_metre)
      : bullet_(bullet), registry_(registry), tracker_(tracker), units_per_metre_(units_per_metre) {}

  // A collider or body joining (placed at the next flush) or leaving (at once, silently).
  void add_collider(Collider& collider);
  void remove_collider(Collider& collider);
  void add_body(RigidBody& body);
  void remove_body(RigidBody& body);

  // Places the colliders and builds the bodies waiting since the last flush.
  void flush();
  // Follows objects moved from outside the physics step since the last look: a body goes there at
  // rest (a kinematic body just goes there), a static collider or trigger is rebuilt where its
  // object now is, a collider moved within its body rebuilds the body.
  void apply_outside_moves();
  // The same for one body alone (before a game call changes its velocity).
  void apply_outside_move(int32_t body_slot);
  // Moves the triggers that belong to bodies to where their objects now are.
  void move_followers();

  // Body entries in the world, parents before children (the order to write poses back in).
  const std::vector<int32_t>& bodies() const { return bodies_; }

 private:
  void claim_below(int32_t body_slot);
  void place(int32_t collider_slot);
  void rebuild_body(int32_t body_slot);
  void rebuild_collider_entry(int32_t entry_slot);
  void discard_entry(int32_t entry_slot);
  void queue(int32_t collider_slot);
  void mark_dirty(int32_t body_slot);
  int32_t owner_body(const Collider& collider) const;
  void refresh_lists();

  BulletWorld& bullet_;
  PhysicsRegistry& registry_;
  ContactTracker& tracker_;
  float units_per_metre_;
  std::vector<std::pair<int32_t, Collider*>> pending_;      // colliders to place
  std::vector<std::pair<int32_t, RigidBody*>> new_bodies_;  // bodies to claim their colliders
  std::vector<std::pair<int32_t, RigidBody*>> dirty_;       // bodies to rebuild
  std::vector<int32_t> bodies_;                             // see bodies()
  std::vector<int32_t> followers_;                          // trigger entries that move with a body
  bool lists_stale_ = false;
};

}  // namespace pf

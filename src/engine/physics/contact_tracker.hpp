#pragma once
// Turns the world after a step into events: touching entry pairs from Bullet's contact manifolds,
// the colliders inside each trigger from TriggerOverlaps. Both sets are kept as sorted keys; enter,
// leave and collision-began are the differences from the previous step's sets. Keys are slot
// numbers, so the order of events never depends on pointer values or hashing.

#include <cstdint>
#include <vector>

#include "engine/physics/physics_events.hpp"
#include "engine/physics/trigger_overlaps.hpp"

class btCollisionWorld;

namespace pf {

class PhysicsRegistry;

class ContactTracker {
 public:
  // Reads the world after a step and appends this step's events.
  void collect(btCollisionWorld& world, const PhysicsRegistry& registry, PhysicsEvents& out);
  // Forgets a collider without an event (it was disabled or destroyed), as a trigger and as a
  // collider inside triggers.
  void drop_collider(int32_t slot);
  // Forgets an entry's contacts without an event.
  void drop_entry(int32_t slot);

 private:
  std::vector<uint64_t> overlaps_, touches_;            // after the previous step
  std::vector<uint64_t> next_overlaps_, next_touches_;  // being gathered
  TriggerOverlaps volumes_;
};

}  // namespace pf

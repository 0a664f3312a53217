#pragma once
// Makes the Bullet collision object of an entry from its colliders: a body's compound of all its
// colliders' pieces placed in its mass frame, or a static collider's or a trigger's own compound.

#include <vector>

#include "engine/physics/physics_entry.hpp"

namespace pf {

// Builds a body entry anew from its member colliders (in hierarchy order), keeping the velocities
// of the Bullet body it replaces, if any. The entry must be out of the Bullet world.
void build_body_entry(PhysicsEntry& entry, const std::vector<Collider*>& members, float units_per_metre);
// Builds a static or trigger entry for its collider, where its object stands now.
void build_collider_entry(PhysicsEntry& entry);

}  // namespace pf

#pragma once
// Contacts between a turned hull of spheres (TurnedSpheresShape: a pin) and a box (the lane's deck,
// pit, gutters and walls), sphere by sphere in closed form instead of Bullet's general GJK, which
// creeps towards a round surface in many small steps. The hull meets a box where one of its
// spheres does: the spheres on its axis with blended ones between them (TurnedSpheresShape::chain),
// and points around each ring. A pin standing on its foot gets its whole footprint in one step,
// a pin lying down both ends of the line it lies on.

class btCollisionDispatcher;

namespace pf {

// Has the dispatcher use these contacts for every pair of a turned hull of spheres and a box.
void use_turned_spheres_box_contacts(btCollisionDispatcher& dispatcher);

}  // namespace pf

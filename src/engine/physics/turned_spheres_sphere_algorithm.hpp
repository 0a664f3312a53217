#pragma once
// Contacts between a turned hull of spheres (TurnedSpheresShape: a pin) and a sphere (the ball), in
// closed form instead of Bullet's GJK: the sphere meets the hull once, at its centre's exact
// distance from the hull's outline (TurnedOutline: a square root a circle of it) less its radius.

class btCollisionDispatcher;

namespace pf {

// Has the dispatcher use these contacts for every pair of a turned hull and a sphere.
void use_turned_spheres_sphere_contacts(btCollisionDispatcher& dispatcher);

}  // namespace pf

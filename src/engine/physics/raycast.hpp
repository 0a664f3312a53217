#pragma once
// The ray cast of the physics world: the closest collider along a ray, trigger volumes included.

#include <optional>

#include "engine/core/camera.hpp"
#include "engine/physics/raycast_hit.hpp"

class btCollisionWorld;
class btCollisionObject;
class btVector3;

namespace pf {

class PhysicsRegistry;

// The length a cast of max_distance sends the ray: max_distance itself, or for an endless ray just
// past everything in the world (which keeps the hit fraction precise); 0 for nothing to cast.
float ray_length(const btCollisionWorld& world, const Ray& ray, float max_distance);

// Where the segment from..to first enters the box lo..hi, as a fraction of it, the box grown by
// more than a ray test's own tolerance (the test may place a hit a little short of a surface); more
// than 1 when it misses.
float box_entry(const btVector3& from, const btVector3& to, const btVector3& lo, const btVector3& hi);

// The first collider hit within max_distance metres (any length when infinite), or nothing;
// `struck`, when given, is set to the collision object hit (null for none). Objects are tested
// nearest first, and none whose bounds begin beyond the closest hit so far.
std::optional<RaycastHit> cast_ray(const btCollisionWorld& world, const PhysicsRegistry& registry,
                                   const Ray& ray, float max_distance,
                                   const btCollisionObject** struck = nullptr);

}  // namespace pf

#pragma once
// The ray cast of the physics world: the closest collider along a ray, trigger volumes included.

#include <optional>

#include "engine/core/camera.hpp"
#include "engine/physics/raycast_hit.hpp"

class btCollisionWorld;

namespace pf {

class PhysicsRegistry;

// The first collider hit within max_distance metres (any length when infinite), or nothing.
std::optional<RaycastHit> cast_ray(const btCollisionWorld& world, const PhysicsRegistry& registry,
                                   const Ray& ray, float max_distance);

}  // namespace pf

#pragma once
// Registers the physics components under their scene names: RigidBody, BoxCollider,
// SphereCollider, CapsuleCollider, CylinderCollider, ConvexHullCollider, LatheCollider and
// MeshCollider.

namespace pf {

class TypeRegistry;

// Adds the physics components to the registry.
void register_physics_components(TypeRegistry& types);

}  // namespace pf

/*
 * Ties the concrete physics component classes to name strings in a type registry, in one function
 * that keeps no state of its own.
 */
#include "engine/physics/physics_components.hpp"

#include "engine/core/type_info.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/convex_hull_collider.hpp"
#include "engine/physics/cylinder_collider.hpp"
#include "engine/physics/lathe_collider.hpp"
#include "engine/physics/stacked_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace pf {

void register_physics_components(TypeRegistry& types) {
  // The strings are independent of the C++ class names: renaming a class leaves scene files
  // readable, while editing a string breaks the match with scenes that use the old one.
  types.add<RigidBody>("RigidBody");
  types.add<BoxCollider>("BoxCollider");
  types.add<SphereCollider>("SphereCollider");
  types.add<CapsuleCollider>("CapsuleCollider");
  types.add<CylinderCollider>("CylinderCollider");
  types.add<ConvexHullCollider>("ConvexHullCollider");
  types.add<LatheCollider>("LatheCollider");
  types.add<StackedCollider>("StackedCollider");
  types.add<MeshCollider>("MeshCollider");
}

}  // namespace pf

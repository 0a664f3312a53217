#pragma once
// What the physics world keeps for each Bullet collision object (a rigid body, a static collider or
// a trigger volume) and for each collider component it knows. Internal to the physics library.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object_ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/friction_along.hpp"

namespace pf {

class RigidBody;

enum class EntryKind : uint8_t { Body, Static, Trigger };

struct PhysicsEntry {
  EntryKind kind = EntryKind::Static;
  RigidBody* body = nullptr;                              // Body: the component
  Collider* collider = nullptr;                           // Static and Trigger: the one collider
  int32_t follows = -1;                                   // Trigger: the body entry it moves with, or -1
  std::unique_ptr<btCollisionObject> object;              // a btRigidBody for a body; null until built
  std::unique_ptr<btCompoundShape> compound;              // null when the entry is one shape on its own
  std::vector<std::unique_ptr<btCollisionShape>> shapes;  // the compound's children, or the one shape
  std::vector<int32_t> child_collider;  // collider slot of each shape (-1: its collider was removed)
  std::vector<int32_t> members;         // Body: the collider slots of its compound
  std::unique_ptr<FrictionAlong> friction_along;  // its collider's friction by place, when it has one
  btTransform offset = btTransform::getIdentity();  // body frame in its object's frame
  btTransform inverse_offset = btTransform::getIdentity();
  uint64_t stamp = 0;               // outside transform changes of the object and its parents when placed
  btVector3 scale{1, 1, 1};         // the object's world scale when built
  btVector3 pre_velocity{0, 0, 0};  // Body: linear velocity before the step under way
  bool awake_before = false;        // Body: awake before the step under way
  int depth = 0;                    // Body: depth of its object in the hierarchy
  uint32_t generation = 0;          // changes each time the object is put into the world
  bool in_world = false;            // added to the Bullet world

  // The object that stands for this entry in events: the body's object, else the collider's.
  Object& event_object() const;
  // The collider of a shape as a contact point or a ray reports it by child index (-1 for none).
  int32_t collider_of_child(int child) const;
};

struct ColliderRecord {
  Collider* collider = nullptr;  // null when the slot is free
  ComponentRef<Collider> ref;    // the same collider as a weak handle, for events
  int32_t entry = -1;            // its own entry (static, trigger) or its body's entry, -1 if unplaced
  uint64_t stamp = 0;            // outside transform changes between it and its body (or the root)
  bool pending = false;          // waiting for placement at the next flush
};

}  // namespace pf

#pragma once
// What the physics world reads of an object's transform: its world pose without scale, its world
// scale (the product of the scales up the hierarchy), and a count of outside changes to it and the
// objects above it, which tells when something moved it from outside the physics step.

#include <LinearMath/btTransform.h>

#include <cstdint>

namespace pf {

class Object;

// The object's world position and rotation.
btTransform world_pose(const Object& object);
// The product of the local scales of the object and its parents, per axis.
btVector3 world_scale(const Object& object);
// The sum of the outside transform changes of the object and its parents, up to (not including)
// `stop`; every change adds at least one, so a different sum means something moved.
uint64_t outside_changes(const Object& object, const Object* stop);

}  // namespace pf

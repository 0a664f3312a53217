#pragma once
// What a ray cast reports: the first collider hit, where, and how far along the ray.

#include "engine/core/math.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/physics/collider.hpp"

namespace pf {

struct RaycastHit {
  Vec3 point{0};                    // world position of the hit
  Vec3 normal{0, 1, 0};             // surface normal there, unit length, facing the ray's origin
  float distance = 0;               // from the ray's origin, metres
  ComponentRef<Collider> collider;  // the collider hit (a trigger volume too)
  ObjectRef object;                 // the collider's object (its name and tag are what games test)
  ObjectRef body;                   // the object of the body the collider belongs to, empty if static
};

}  // namespace pf

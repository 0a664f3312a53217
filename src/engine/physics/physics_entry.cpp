#include "engine/physics/physics_entry.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/rigid_body.hpp"

namespace pf {

Object& PhysicsEntry::event_object() const {
  return kind == EntryKind::Body ? body->object() : collider->object();
}

int32_t PhysicsEntry::collider_of_child(int child) const {
  if (kind != EntryKind::Body) return collider ? collider->slot() : -1;
  if (!compound || child < 0) return child_collider.empty() ? -1 : child_collider.front();
  if (static_cast<size_t>(child) < child_collider.size()) return child_collider[static_cast<size_t>(child)];
  // A triangle mesh in a compound reports its triangle, not its child: take the first collider.
  return child_collider.empty() ? -1 : child_collider.front();
}

}  // namespace pf

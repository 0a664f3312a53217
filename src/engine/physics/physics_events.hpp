#pragma once
// The events of one physics step, collected after the step and dispatched from these arrays:
// colliders entering and leaving trigger volumes, and bodies beginning to touch.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/physics/collider.hpp"

namespace pf {

struct TriggerEvent {
  bool enter = true;               // entered (else left)
  ComponentRef<Collider> trigger;  // the trigger volume's collider
  ComponentRef<Collider> other;    // the collider that entered or left
};

struct ContactEvent {
  ObjectRef a, b;      // the two objects (a body's object, or a static collider's object)
  Vec3 velocity_a{0};  // their linear velocities before the step, m/s
  Vec3 velocity_b{0};
};

class PhysicsEvents {
 public:
  std::vector<TriggerEvent> triggers;  // in order of trigger slot, then collider slot
  std::vector<ContactEvent> contacts;  // in order of the two entry slots

  // Empties both arrays, keeping their capacity.
  void clear() {
    triggers.clear();
    contacts.clear();
  }
  // True when the step had no event.
  bool empty() const { return triggers.empty() && contacts.empty(); }
  // Tells the components of the objects involved, trigger events first, each in collected order.
  // An event is skipped when either side is gone, inactive or marked for destruction by then, so a
  // receiver may destroy or deactivate objects (its own included) while the loop runs.
  void dispatch() const;
};

}  // namespace pf

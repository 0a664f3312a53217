#include "engine/physics/physics_events.hpp"

#include "engine/core/object.hpp"

namespace pf {

// An object that may still hear about physics: alive, active and not about to be destroyed.
static bool listening(const Object* o) {
  return o && o->active_in_hierarchy() && !o->destroy_pending();
}

// Calls a moment on each created component of an object, stopping if the object stops listening
// (a receiver deactivated it). The component list itself only changes at the end of the frame.
template <class F>
static void tell(Object& o, F&& moment) {
  for (size_t i = 0; i < o.components().size() && listening(&o); ++i) {
    Component* c = o.components()[i].get();
    if (c->created()) moment(*c);
  }
}

void PhysicsEvents::dispatch() const {
  for (const TriggerEvent& e : triggers) {
    Collider* t = e.trigger.get();
    Collider* o = e.other.get();
    if (!t || !o || !listening(&t->object()) || !listening(&o->object())) continue;
    if (e.enter) {
      tell(t->object(), [&](Component& c) { c.on_trigger_enter(*o); });
      if (listening(&t->object())) tell(o->object(), [&](Component& c) { c.on_trigger_enter(*t); });
    } else {
      tell(t->object(), [&](Component& c) { c.on_trigger_exit(*o); });
      if (listening(&t->object())) tell(o->object(), [&](Component& c) { c.on_trigger_exit(*t); });
    }
  }
  for (const ContactEvent& e : contacts) {
    Object* a = e.a.get();
    Object* b = e.b.get();
    if (!listening(a) || !listening(b)) continue;
    const Collision for_a{e.b, b->tag(), e.velocity_a - e.velocity_b};
    tell(*a, [&](Component& c) { c.on_collision_enter(for_a); });
    if (!listening(b) || !listening(a)) continue;
    const Collision for_b{e.a, a->tag(), e.velocity_b - e.velocity_a};
    tell(*b, [&](Component& c) { c.on_collision_enter(for_b); });
  }
}

}  // namespace pf

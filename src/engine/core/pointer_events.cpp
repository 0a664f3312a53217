#include "engine/core/pointer_events.hpp"

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace pf {

// Calls a moment on every component of an active object; the object may be destroyed meanwhile
// only at the end of the frame, so its list stays valid.
template <class F>
static void tell(ObjectRef ref, F&& moment) {
  Object* o = ref.get();
  if (!o || !o->active_in_hierarchy()) return;
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (c->created()) moment(*c);
  }
}

void PointerEvents::update(ObjectRef under, bool went_down, bool went_up) {
  if (under != hovered_) {
    tell(hovered_, [](Component& c) { c.on_pointer_exit(); });
    hovered_ = under;
    tell(hovered_, [](Component& c) { c.on_pointer_enter(); });
  }
  if (went_down && under) {
    pressed_ = under;
    tell(pressed_, [](Component& c) { c.on_pointer_down(); });
  }
  if (went_up && pressed_) {
    const ObjectRef was = pressed_;
    pressed_ = {};
    tell(was, [](Component& c) { c.on_pointer_up(); });
  }
}

}  // namespace pf

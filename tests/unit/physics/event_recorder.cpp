/*
 * Turns the engine's callbacks into lines of text, in the order they arrive, so that a test can
 * compare whole sequences or count them by first word.
 */
#include "event_recorder.hpp"

#include "engine/core/object.hpp"

namespace pf::test {

void EventRecorder::describe(Describer<EventRecorder>& d) {
  d.field("deactivate_on_enter", &EventRecorder::deactivate_on_enter);
}

void EventRecorder::on_trigger_enter(Component& collider) {
  events.push_back("enter " + collider.object().name());
  // The entry is written down first, so it precedes whatever switching the object off sets going.
  if (deactivate_on_enter) object().set_active(false);
}

void EventRecorder::on_trigger_exit(Component& collider) {
  events.push_back("exit " + collider.object().name());
}

void EventRecorder::on_collision_enter(const Collision& collision) {
  const Object* other = collision.other.get();
  events.push_back("collision " + (other ? other->name() : std::string("?")) + " " + collision.other_tag);
  collisions.push_back(collision);
}

int EventRecorder::count(std::string_view word) const {
  int n = 0;
  // The word must end at a space or the string's end: "pointer" does not count "pointer_enter".
  for (const auto& e : events)
    if (e.size() >= word.size() && std::string_view(e).substr(0, word.size()) == word &&
        (e.size() == word.size() || e[word.size()] == ' '))
      ++n;
  return n;
}

}  // namespace pf::test

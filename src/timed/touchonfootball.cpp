#include "timed/touchonfootball.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "state/class_values.hpp"
#include "timed/ray_under_pointer.hpp"

namespace pf {

void touchonfootball::on_start() { state::touchonfootball::islaunch_ball = false; }

void touchonfootball::on_update() {
  const auto hit = timed::ray_under_pointer(*this);
  if (!hit) return;
  const Input& input = engine().systems().get<Input>();
  // A press on a button or on the overlay belongs to it, not to the ball behind it.
  if (input.button_down() && !input.pointer_taken() && timed::hits_ball(*hit))
    state::touchonfootball::islaunch_ball = true;
  if (input.button_up() && timed::hits_ball(*hit)) state::touchonfootball::islaunch_ball = false;
}

}  // namespace pf

#include "lane/selectball.hpp"

#include "engine/core/object.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

// The picker always handles three balls, whatever the lengths of its lists.
static constexpr int kBalls = 3;
static constexpr int32_t kPickedSpeed = 200;
static constexpr int32_t kRestingSpeed = 10;

void selectball::describe(Describer<selectball>& d) {
  d.field("lights", &selectball::lights).field("balls", &selectball::balls).field("ball_no", &selectball::ball_no);
  d.op("action_up", &selectball::action_up);
}

void selectball::action_up() {
  for (int i = 0; i < kBalls; ++i) {
    const bool picked = i == ball_no;
    const auto n = static_cast<size_t>(i);
    // A list shorter than three is a scene fault: the missing entries are skipped, never touched.
    if (n < lights.size())
      if (Object* light = lights[n].get()) light->set_active(picked);
    if (picked) log("hit.collider.tag 0");
    if (n < balls.size())
      if (Rotate* ball = balls[n].get()) ball->speed = picked ? kPickedSpeed : kRestingSpeed;
  }
  log("levelno");
  state::settings(*this).set_int(state::keys::Ballm, ball_no);
}

}  // namespace pf

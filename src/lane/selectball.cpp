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
  d.field("lights", &selectball::lights)
      .field("balls", &selectball::balls)
      .field("ball_no", &selectball::ball_no)
      .field("ball_size", &selectball::ball_size)
      .field("picked_scale", &selectball::picked_scale);
  d.op("action_up", &selectball::action_up);
}

void selectball::on_start() {
  if (state::settings(*this).get_int(state::keys::Ballm) == ball_no) show_pick(false);
}

void selectball::action_up() {
  show_pick(true);
  log("levelno");
  state::settings(*this).set_int(state::keys::Ballm, ball_no);
}

void selectball::show_pick(bool log_it) {
  for (int i = 0; i < kBalls; ++i) {
    const bool picked = i == ball_no;
    const auto n = static_cast<size_t>(i);
    // A list shorter than three is a scene fault: the missing entries are skipped, never touched.
    if (n < lights.size())
      if (Object* light = lights[n].get()) light->set_active(picked);
    if (picked && log_it) log("hit.collider.tag 0");
    if (n >= balls.size()) continue;
    Rotate* ball = balls[n].get();
    if (!ball) continue;
    ball->speed = picked ? kPickedSpeed : kRestingSpeed;
    if (ball_size > 0) ball->object().set_local_scale(Vec3(picked ? ball_size * picked_scale : ball_size));
  }
}

}  // namespace pf

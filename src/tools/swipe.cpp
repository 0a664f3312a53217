/*
 * Turns a throw plan into world points with pointer actions, then plays them into the input one by
 * one. Points are projected through the main camera only when fed, so each follows the view of
 * that moment. Steps must be fed in order, as the first presses the button and the last releases
 * it.
 */
#include "tools/swipe.hpp"

#include <cmath>
#include <numbers>

#include "engine/app/runtime.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"

namespace pf {

namespace {
constexpr float kBallRadius = 1.635f;  // the lane's ball
constexpr float kBehindBall = 2.5f;    // the slide points at the lane just behind the ball
constexpr float kOutOfDragArea = 32.0f;
constexpr int kSlideSteps = 10;
constexpr int kOutSteps = 4;
constexpr int kSwipeSteps = 6;
}  // namespace

// Gives 22 steps: the press, 10 + 4 + 6 moves and the release.
std::vector<PointerStep> swipe_steps(const SwipePlan& plan) {
  using A = PointerStep::Action;
  std::vector<PointerStep> steps;
  const float lane_y = plan.ball.y - kBallRadius;
  const float behind = plan.ball.z - kBehindBall;
  steps.push_back({plan.ball, A::Down});
  for (int i = 1; i <= kSlideSteps; ++i) {
    const float t = static_cast<float>(i) / kSlideSteps;
    steps.push_back({Vec3(plan.ball.x + (plan.start_x - plan.ball.x) * t, lane_y, behind), A::Move});
  }
  for (int i = 1; i <= kOutSteps; ++i) {
    const float t = static_cast<float>(i) / kOutSteps;
    steps.push_back({Vec3(plan.start_x, lane_y, behind + (kOutOfDragArea - behind) * t), A::Move});
  }
  const Vec3 out(plan.start_x, lane_y, kOutOfDragArea);
  for (int i = 1; i <= kSwipeSteps; ++i) {
    const float t = static_cast<float>(i) / kSwipeSteps;
    Vec3 p = out + (plan.release - out) * t;
    // The sine is 0 at the ends and 1 halfway: with a bow of 2, step 3 of 6 lies 2 units aside and
    // step 6 is back at the release point.
    p.x += plan.bow * std::sin(std::numbers::pi_v<float> * t);
    steps.push_back({p, A::Move});
  }
  steps.push_back({plan.release, A::Up});
  return steps;
}

void feed_pointer_step(Runtime& runtime, const PointerStep& step) {
  const Scene* scene = runtime.engine().scene();
  const Camera* cam = scene ? Camera::main(*scene) : nullptr;
  // Without a scene or main camera the step is dropped, not kept for later.
  if (!cam) return;
  const Vec2 screen(runtime.engine().screen_width(), runtime.engine().screen_height());
  const Vec3 p = cam->world_to_screen(step.at, screen);
  const Vec2 at(p.x, p.y);
  Input& in = runtime.input();
  switch (step.action) {
    case PointerStep::Action::Move:
      in.feed_pointer_move(at);
      break;
    case PointerStep::Action::Down:
      in.feed_pointer_move(at);
      in.feed_pointer_button(true, at);
      break;
    case PointerStep::Action::Up:
      in.feed_pointer_button(false, at);
      break;
  }
}

}  // namespace pf

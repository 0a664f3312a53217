#include "lane/throwAllBall.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/text_form.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "state/class_values.hpp"

namespace pf {

// Fixed places of the lane.
static constexpr float kDragAreaEndZ = 30.0f;  // the drag area ends here (inclusive)
static constexpr float kFarZoneMinY = 3.8f;    // far release zone: hit higher than this, z beyond 30
static constexpr float kNearZoneMinY = 7.8f;   // near release zone: hit higher than this, z below 20
static constexpr float kNearZoneEndZ = 20.0f;

void throwAllBall::describe(Describer<throwAllBall>& d) {
  d.field("power", &throwAllBall::power)
      .field("speed", &throwAllBall::speed)
      .field("basketballObject1", &throwAllBall::basketballObject1)
      .field("isBallTouch", &throwAllBall::isBallTouch)
      .field("hitPointY", &throwAllBall::hitPointY)
      .field("uperLimit", &throwAllBall::uperLimit)
      .field("maxLimitZ", &throwAllBall::maxLimitZ)
      .field("is_first_round", &throwAllBall::is_first_round)
      .field("minLimitX", &throwAllBall::minLimitX)
      .field("maxLimitX", &throwAllBall::maxLimitX)
      .field("ball_reset", &throwAllBall::ball_reset)
      .field("camera_reset", &throwAllBall::camera_reset)
      .field("hook_spin", &throwAllBall::hook_spin)
      .field("hook_spin_max", &throwAllBall::hook_spin_max)
      .field("hook_bow_min", &throwAllBall::hook_bow_min);
  d.op("resetball", &throwAllBall::resetball);
}

void throwAllBall::on_start() {
  basketballObject1 = find("bowlingBall");
  isBallTouch = {false, false, false, false};
  if (!ball_reset)
    if (const Object* ball = basketballObject1.get()) ball_reset = ball->position();
  if (!camera_reset)
    if (const Object* camera = find("Main Camera").get()) camera_reset = camera->position();
}

void throwAllBall::on_update() {
  if (!state::TimeController::gameRunning) return;
  // The lane held still (the pause window or the finished game's window is up): a hold in
  // progress is let go, as a release that is no throw leaves the ball where it lies, and the
  // pointer on the window does not reach the ball. Play on, the ball is picked up again.
  if (engine().time().time_scale <= 0) {
    drop_hold();
    return;
  }
  const Input& input = engine().systems().get<Input>();
  // The pointer's ray counts only while the ball is held and on a press or a release: the rest of
  // the time (the ball rolling, the camera following it) it is not cast.
  if (!isBallTouch[0] && !input.button_down() && !input.button_up()) return;
  auto* world = scene().systems().find<PhysicsWorld>();
  hit = world ? world->raycast_from_screen(scene(), input.pointer_position()) : std::nullopt;
  if (!hit) return;
  const Vec3 p = hit->point;
  const Object* hit_object = hit->object.get();
  const std::string hit_name = hit_object ? hit_object->name() : std::string();

  if (input.button_down() && !input.pointer_taken()) {
    basketballObject1 = find("bowlingBall");
    Object* ball = basketballObject1.get();
    // One ball at a time: a ball whose reset is still to come is not touched again.
    if (ball && !reset_pending_ && hit_name == ball->name() && ball->position().z < static_cast<float>(maxLimitZ))
      isBallTouch[0] = true;
  }

  Object* ball = basketballObject1.get();
  if (!ball) return;

  // The swipe is followed from where the pointer leaves the drag area to the release.
  if (isBallTouch[0]) {
    if (p.z <= kDragAreaEndZ)
      swipe_.clear();
    else if (swipe_.empty() || swipe_.back() != input.pointer_position())
      swipe_.push_back(input.pointer_position());
  }

  if (isBallTouch[0] && p.x >= static_cast<float>(minLimitX) && p.x <= static_cast<float>(maxLimitX) &&
      p.z <= kDragAreaEndZ) {
    if (p.y <= static_cast<float>(uperLimit)) {
      const Vec3 at = ball->position();
      ball->set_position(Vec3(p.x, at.y, at.z));
    } else {
      // A throw from the drag step is followed up like a throw on release, so the ball is always
      // brought back and scored.
      throw_ball(Vec3(p.x, static_cast<float>(hitPointY), p.z));
      follow_throw();
    }
  }

  if (input.button_up() && hit_name != ball->name()) {
    const bool far_zone = p.y > kFarZoneMinY && p.z > kDragAreaEndZ;
    const bool near_zone = p.y > kNearZoneMinY && p.z < kNearZoneEndZ;
    if ((far_zone || near_zone) && isBallTouch[0]) {
      throw_ball(Vec3(p.x, static_cast<float>(hitPointY), p.z));
      follow_throw();
    }
  }
}

void throwAllBall::throw_ball(const Vec3& target) {
  Object* ball = basketballObject1.get();
  if (!ball) return;
  if (auto* body = ball->get_component<RigidBody>()) {
    body->add_force((target - object().position()) * static_cast<float>(power), ForceMode::Force);
    body->set_velocity(Vec3(0, 0, static_cast<float>(speed)));
    last_hook_ = hook_of(swipe_);
    if (last_hook_ != 0) body->set_angular_velocity(Vec3(0, 0, last_hook_));
  }
  drop_hold();
}

void throwAllBall::drop_hold() {
  isBallTouch[0] = false;
  swipe_.clear();
}

// The bow is measured on the screen, where the player draws it: the widest offset of the swipe from
// the line between its ends, to the right of the direction of the swipe positive. A swipe bowed to
// the right (out, then back in) spins the ball so that it hooks back to the left, as a
// right-hander's ball does, and the other way round.
float throwAllBall::hook_of(const std::vector<Vec2>& swipe) const {
  if (swipe.size() < 3 || hook_spin == 0) return 0;
  const Vec2 from = swipe.front();
  const Vec2 chord = swipe.back() - from;
  const float length = glm::length(chord);
  if (length < 1.0f) return 0;
  float bow = 0;
  for (const Vec2& q : swipe) {
    const Vec2 d = q - from;
    // Screen y grows downward: (-chord.y, chord.x) points to the right of the swipe.
    const float right = (d.x * -chord.y + d.y * chord.x) / length;  // signed, pixels
    if (std::abs(right) > std::abs(bow)) bow = right;
  }
  const float ratio = bow / length;
  if (std::abs(ratio) < hook_bow_min) return 0;
  return std::clamp(ratio * hook_spin, -hook_spin_max, hook_spin_max);
}

void throwAllBall::follow_throw() {
  if (const Object* camera = find("Main Camera").get())
    if (auto* animation = camera->get_component<Animation>()) animation->play("camera_movement");
  is_first_round = !is_first_round;
  log("is_first_round  = " + text_of(is_first_round));
  reset_pending_ = true;
  start(resetball());
}

Sequence throwAllBall::resetball() {
  co_await wait_seconds(4);
  if (Object* ball = basketballObject1.get()) {
    if (auto* body = ball->get_component<RigidBody>()) body->sleep();
    if (ball_reset) ball->set_position(*ball_reset);
  }
  if (Object* camera = find("Main Camera").get())
    if (camera_reset) camera->set_position(*camera_reset);
  send_message("Cube", "destroy_pin");
  reset_pending_ = false;
}

}  // namespace pf

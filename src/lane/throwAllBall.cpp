#include "lane/throwAllBall.hpp"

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
static constexpr Vec3 kBallReset{0.1837782f, 7.914799f, 14.86812f};
static constexpr Vec3 kCameraReset{2.483471f, 35.48146f, -24.60332f};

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
      .field("maxLimitX", &throwAllBall::maxLimitX);
  d.op("resetball", &throwAllBall::resetball);
}

void throwAllBall::on_start() {
  basketballObject1 = find("bowlingBall");
  isBallTouch = {false, false, false, false};
}

void throwAllBall::on_update() {
  if (!state::TimeController::gameRunning) return;
  const Input& input = engine().systems().get<Input>();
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
  }
  isBallTouch[0] = false;
}

void throwAllBall::follow_throw() {
  if (ObjectRef camera = find("Main Camera"))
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
    ball->set_position(kBallReset);
  }
  if (ObjectRef camera = find("Main Camera")) camera->set_position(kCameraReset);
  send_message("Cube", "destroy_pin");
  reset_pending_ = false;
}

}  // namespace pf

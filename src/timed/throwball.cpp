/*
 * Launches the ball on a pointer release, using the armed flag that touchonfootball sets. Each
 * update stores the current ray hit first, then checks the flag and the release.
 */
#include "timed/throwball.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/text_form.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigid_body.hpp"
#include "state/class_values.hpp"
#include "timed/ray_under_pointer.hpp"

namespace pf {

// The fixed height and depth every launch aims at, world units.
static constexpr float kAimY = 28.1f;
static constexpr float kAimZ = 38.9f;

void throwball::describe(Describer<throwball>& d) {
  d.field("power", &throwball::power).field("speed", &throwball::speed).field("basketballObject", &throwball::basketballObject);
}

Object* throwball::ball() {
  // A basket replaces the ball by a new copy; the launcher follows it by name.
  if (const Object* held = basketballObject.get(); !held || held->destroy_pending()) basketballObject = find("bowlingBall");
  return basketballObject.get();
}

void throwball::on_update() {
  hit = timed::ray_under_pointer(*this);
  // Leaving here skips the reset below, so a release over nothing keeps the launch armed.
  if (!hit) return;
  const Input& input = engine().systems().get<Input>();
  if (!state::touchonfootball::islaunch_ball || !input.button_up()) return;
  const Vec3 p = hit->point;
  std::string point = "(";
  point.append(text_of(p.x)).append(", ").append(text_of(p.y)).append(", ").append(text_of(p.z)).append(")");
  log(point);
  const Vec3 target(p.x, kAimY, kAimZ);
  if (Object* b = ball())
    if (auto* body = b->get_component<RigidBody>()) {
      // The force starts from this object's position, not the ball's: a difference of (2, 20, 40)
      // with power 5 gives (10, 100, 200).
      body->add_force((target - object().position()) * static_cast<float>(power), ForceMode::Force);
      body->set_velocity(Vec3(0, static_cast<float>(speed), 0));
    }
  // Cleared even when no ball or body was found, so one arming gives at most one try.
  state::touchonfootball::islaunch_ball = false;
}

}  // namespace pf

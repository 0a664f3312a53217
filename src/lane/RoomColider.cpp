#include "lane/RoomColider.hpp"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/text_form.hpp"
#include "engine/physics/rigid_body.hpp"

namespace pf {

// Speed in scene units per second above which a hit on the room is heard.
static constexpr float kLoudHitSpeed = 8.0f;

void RoomColider::describe(Describer<RoomColider>& d) { d.field("collsionsound", &RoomColider::collsionsound); }

static Vec3 velocity_of(const Object& o) {
  const auto* body = o.get_component<RigidBody>();
  return body ? body->velocity() : Vec3(0);
}

void RoomColider::on_update() {
  const Vec3 v = velocity_of(object());
  log("ball speed  = " + text_of(glm::length(v)) + "     Z  =  " + text_of(v.z));
}

bool RoomColider::sounds(std::string_view other_tag, const Vec3& velocity) {
  return other_tag == "Room" && glm::length(velocity) > kLoudHitSpeed && velocity.z > 0;
}

void RoomColider::on_collision_enter(const Collision& collision) {
  if (!sounds(collision.other_tag, velocity_of(object()))) return;
  // The thud is part of the ball's physics, heard whatever the sound switch says.
  if (auto* source = object().get_component<AudioSource>()) source->play_one_shot(collsionsound);
}

}  // namespace pf

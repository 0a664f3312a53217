#include "lane/AimGuide.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/data_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "lane/throwAllBall.hpp"

namespace pf {

namespace {
constexpr float kAbove = 0.02f;      // over the lane, clear of its surface
constexpr float kThickness = 0.01f;  // a line, not a slab
constexpr float kAhead = 2.0f;       // the pointer counts as "up the lane" this far beyond the ball
constexpr float kSteepest = 0.3f;    // the line turns no further from the lane's axis than this (its cosine)
}  // namespace

void AimGuide::describe(Describer<AimGuide>& d) {
  d.field("opacity", &AimGuide::opacity)
      .field("fade_seconds", &AimGuide::fade_seconds)
      .field("width", &AimGuide::width)
      .field("reach_z", &AimGuide::reach_z)
      .field("lane_y", &AimGuide::lane_y)
      .field("lane_half_width", &AimGuide::lane_half_width);
}

void AimGuide::fields_applied() {
  if (!(opacity >= 0 && opacity <= 1)) throw DataError("opacity must be between 0 and 1");
  if (!(fade_seconds > 0 && std::isfinite(fade_seconds))) throw DataError("fade_seconds must be greater than 0");
  if (!(width > 0 && std::isfinite(width))) throw DataError("width must be greater than 0");
  if (!std::isfinite(reach_z) || !std::isfinite(lane_y)) throw DataError("reach_z and lane_y must be finite");
  if (!(lane_half_width > 0 && std::isfinite(lane_half_width))) throw DataError("lane_half_width must be greater than 0");
}

void AimGuide::on_update() {
  // The line and the ball are looked up again only when the scene's structure (names, objects,
  // activity) has changed since.
  if (looked_at_ != scene().structure_epoch()) {
    Object* child = object().find_child("Line");
    line_ = child ? child->ref() : ObjectRef{};
    ball_ = find("bowlingBall");
    looked_at_ = scene().structure_epoch();
  }
  Object* line = line_.get();
  const Object* ball = ball_.get();
  const throwAllBall* thrower = ball ? ball->get_component<throwAllBall>() : nullptr;
  if (!line || !thrower) return;
  const Vec3 from = ball->position();
  const bool held = thrower->isBallTouch[0];
  if (held) {
    alpha_ = opacity;
  } else {
    alpha_ = std::max(0.0f, alpha_ - opacity * engine().time().unscaled_delta / fade_seconds);
  }
  const bool show = alpha_ > 0 && from.z < reach_z;
  if (line->active_self() != show) line->set_active(show);
  if (!show) return;
  if (held) {  // a fading line stays where it was aimed
    Vec2 heading(0, 1);
    if (thrower->hit && thrower->hit->point.z > from.z + kAhead)
      heading = glm::normalize(Vec2(thrower->hit->point.x - from.x, thrower->hit->point.z - from.z));
    heading.y = std::max(heading.y, kSteepest);
    heading = glm::normalize(heading);
    // Up to the head pin's line, or to the lane's edge where the heading leaves the lane first.
    float length = (reach_z - from.z) / heading.y;
    if (heading.x != 0) {
      const float edge = (std::copysign(lane_half_width, heading.x) - from.x) / heading.x;
      if (edge > 0) length = std::min(length, edge);
    }
    const Vec2 middle = Vec2(from.x, from.z) + heading * (length / 2);
    line->set_position(Vec3(middle.x, lane_y + kAbove, middle.y));
    line->set_euler_angles(Vec3(0, std::atan2(heading.x, heading.y) * 180.0f / std::numbers::pi_v<float>, 0));
    line->set_local_scale(Vec3(width, kThickness, length));
  }
  if (auto* r = line->get_component<MeshRenderer>()) {
    Vec4 c = r->color.value_or(Vec4(1));
    c.a = alpha_;
    r->color = c;
  }
}

}  // namespace pf

#pragma once
// The timed mode's launcher: once a launch is armed, a release over any collider sends the ball
// up and towards the basket's height and depth, at the release point's sideways place.

#include <cstdint>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace pf {

class throwball : public Component {
 public:
  static void describe(Describer<throwball>& d);

  std::optional<RaycastHit> hit;  // the latest hit of the pointer ray
  int32_t power = 0;              // multiplier of the launch force
  int32_t speed = 0;              // upward speed given at a launch, units per second
  ObjectRef basketballObject;     // the ball launched, "bowlingBall"

  // The launch step.
  void on_update() override;

 private:
  // The ball to launch: the field's object, or the current "bowlingBall" once that one is gone.
  Object* ball();
};

}  // namespace pf

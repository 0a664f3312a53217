#pragma once
// The player's throw: press the ball, slide it sideways on the lane, swipe toward the pins and let
// go over a release zone. Four seconds after a throw the ball and the camera are put back and the
// score keeper on "Cube" is told that the ball is over. A swipe that curves on the screen puts side
// rotation on the ball, which the dry back end of the lane turns into a hook; a straight swipe
// throws a ball without spin. While the lane is held still (time scale 0) the ball cannot be held:
// a hold is let go and the pointer is not followed.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace pf {

class throwAllBall : public Component {
 public:
  static void describe(Describer<throwAllBall>& d);

  std::optional<RaycastHit> hit;             // the latest hit of the pointer ray
  int32_t power = 0;                     // multiplier of the throw force
  int32_t speed = 0;                     // speed along +z given at a throw, units per second
  ObjectRef basketballObject1;           // the ball, "bowlingBall"
  std::array<bool, 4> isBallTouch{};     // element 0: the ball is touched
  int32_t hitPointY = 25;                // height of every throw's target point
  int32_t uperLimit = 20;                // a dragged pointer hit above this throws at once
  int32_t maxLimitZ = 40;                // the ball can be touched only while its z is below this
  bool is_first_round = false;           // inverted at every throw on release; logged only
  int32_t minLimitX = -9;                // left edge of the drag area (hit x)
  int32_t maxLimitX = 9;                 // right edge of the drag area
  // Where a reset puts the ball and the camera; absent in the scene: where they stand when the
  // component starts (filled in then).
  std::optional<Vec3> ball_reset;
  std::optional<Vec3> camera_reset;
  // The hook: side rotation (rad/s, about the lane's axis) per unit of the swipe's bow (its widest
  // offset from the straight line between its ends, over that line's length), up to hook_spin_max.
  // A bow below hook_bow_min is a straight swipe.
  float hook_spin = 0.0f;
  float hook_spin_max = 0.0f;
  float hook_bow_min = 0.04f;

  void on_start() override;
  void on_update() override;

  // Four seconds after a throw: the ball at rest at its place, the camera back, "destroy_pin" to "Cube".
  Sequence resetball();

  // True from a throw until its reset is done: the ball cannot be touched meanwhile.
  bool reset_pending() const { return reset_pending_; }
  // The side rotation a swipe through these screen points (in order, pixels) puts on the ball.
  float hook_of(const std::vector<Vec2>& swipe) const;
  // The side rotation of the last throw (0 for a straight one).
  float last_hook() const { return last_hook_; }

 private:
  void throw_ball(const Vec3& target);
  void follow_throw();
  // The ball is no longer held; the swipe so far is forgotten.
  void drop_hold();
  bool reset_pending_ = false;
  std::vector<Vec2> swipe_;  // the pointer since it left the drag area, while the ball is touched
  float last_hook_ = 0;
};

}  // namespace pf

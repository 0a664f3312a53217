#pragma once
// On the ball: a thud when the ball strikes the room fast on its way down the lane, and the ball's
// speed in the diagnostic log every frame.

#include <string_view>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class RoomColider : public Component {
 public:
  static void describe(Describer<RoomColider>& d);

  SoundRef collsionsound;  // the hit on the room

  void on_update() override;
  void on_collision_enter(const Collision& collision) override;

  // Whether a collision with an object of this tag, at this velocity of the ball, is heard: the room
  // struck faster than 8 units per second while the ball moves down the lane (z above 0).
  static bool sounds(std::string_view other_tag, const Vec3& velocity);
};

}  // namespace pf

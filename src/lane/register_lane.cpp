/*
 * Fills the type registry it is given with the lane's component classes, each under a text name.
 * It keeps no state of its own, so the caller's registry holds the whole result.
 */
#include "lane/register_lane.hpp"

#include "engine/core/type_info.hpp"
#include "lane/AimGuide.hpp"
#include "lane/EnvironmentLight.hpp"
#include "lane/LaneLevel.hpp"
#include "lane/Pause.hpp"
#include "lane/RoomColider.hpp"
#include "lane/Rotate.hpp"
#include "lane/TurnFlag.hpp"
#include "lane/backScript.hpp"
#include "lane/backScript2.hpp"
#include "lane/ch_ball.hpp"
#include "lane/ch_envirnment.hpp"
#include "lane/gameOver.hpp"
#include "lane/selectball.hpp"
#include "lane/throwAllBall.hpp"

namespace pf {

void register_lane_components(TypeRegistry& types) {
  // The name is a string literal separate from the class in the angle brackets: renaming a class
  // does not change the name it is registered under, and a mismatch between the two still
  // compiles.
  types.add<throwAllBall>("throwAllBall");
  types.add<selectball>("selectball");
  types.add<Rotate>("Rotate");
  types.add<ch_ball>("ch_ball");
  types.add<ch_envirnment>("ch_envirnment");
  types.add<RoomColider>("RoomColider");
  types.add<EnvironmentLight>("EnvironmentLight");
  types.add<LaneLevel>("LaneLevel");
  types.add<TurnFlag>("TurnFlag");
  types.add<Pause>("Pause");
  types.add<backScript>("backScript");
  types.add<backScript2>("backScript2");
  types.add<gameOver>("gameOver");
  types.add<AimGuide>("AimGuide");
}

}  // namespace pf

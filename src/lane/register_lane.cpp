#include "lane/register_lane.hpp"

#include "lane/throwAllBall.hpp"

namespace pf {

void register_lane_components(TypeRegistry& types) { types.add<throwAllBall>("throwAllBall"); }

}  // namespace pf

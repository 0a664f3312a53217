#pragma once
// Registers the lane's components: throwAllBall.

namespace pf {

class TypeRegistry;

void register_lane_components(TypeRegistry& types);

}  // namespace pf

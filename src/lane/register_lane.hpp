#pragma once
// Registers the lane's components: the throw, the dressing of the ball and the lane, the level, and the
// in-game navigation (Pause, backScript, backScript2, gameOver).

namespace pf {

class TypeRegistry;

void register_lane_components(TypeRegistry& types);

}  // namespace pf

#pragma once
// A throw as a hand makes it on the lane, one pointer step a frame: press on the ball, slide it
// sideways to its start, swipe straight up out of the drag area, then on to the release point and
// let go there. A bowed swipe curves to one side on that last stretch and comes back to the
// release point, which puts side rotation on the ball (a hook); an unbowed one is straight.
// The demo bowler and the carry benchmark throw through it, by the real input path.

#include <vector>

#include "engine/core/math.hpp"

namespace pf {

class Runtime;

struct SwipePlan {
  Vec3 ball{0};        // where the ball rests
  float start_x = 0;   // where it is slid to
  Vec3 release{0};     // where the pointer lets go, on the lane
  float bow = 0;       // widest sideways offset of the swipe from a straight line, scene units (+x right)
};

struct PointerStep {
  enum class Action { Move, Down, Up };
  Vec3 at{0};  // a world point under the pointer
  Action action = Action::Move;
};

// The pointer steps of a throw, one per frame, from the press to the release.
std::vector<PointerStep> swipe_steps(const SwipePlan& plan);

// Feeds one step to the run's input, at the screen point where the main camera sees it.
void feed_pointer_step(Runtime& runtime, const PointerStep& step);

}  // namespace pf

#pragma once
// The ball's touch detector in the timed mode: a press on the ball's collider "Basketball_2"
// arms a launch, a release over it disarms.

#include "engine/core/component.hpp"

namespace pf {

class touchonfootball : public Component {
 public:
  // No launch is armed when the scene starts.
  void on_start() override;
  // The arming step, from what lies under the pointer.
  void on_update() override;
};

}  // namespace pf

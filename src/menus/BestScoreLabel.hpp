#pragma once
// Shows the stored best one-player total in its object's screen label, each time it is shown.

#include "engine/core/component.hpp"

namespace pf {

class BestScoreLabel : public Component {
 public:
  void on_enable() override;
};

}  // namespace pf

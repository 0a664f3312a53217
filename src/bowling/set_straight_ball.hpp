#pragma once
// A trigger-volume component of the lane that reacts to nothing and changes nothing.

#include "engine/core/component.hpp"

namespace pf {

class set_straight_ball : public Component {
 public:
  void on_trigger_enter(Component& /*collider*/) override {}
};

}  // namespace pf

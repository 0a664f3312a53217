#pragma once
// A football to kick for fun: a click kicks it forward and up, and from then on it keeps being
// lifted a little every frame.

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/rigid_body.hpp"

namespace pf {

class Soccer : public Component {
 public:
  static void describe(Describer<Soccer>& d);

  ComponentRef<RigidBody> rb;  // the body of its own object, found at start
  bool bKicked = false;        // kicked: the lift goes on for the rest of its life

  // Finds the body and turns the object to (0, 15, 0) degrees.
  void on_start() override;
  // The kick.
  void on_pointer_up() override;
  // The lift.
  void on_update() override;
};

}  // namespace pf

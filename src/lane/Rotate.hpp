#pragma once
// Turns its object about the world's vertical axis at a set speed, in scaled time: a displayed ball
// of the ball picker turning on its stand.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class Rotate : public Component {
 public:
  static void describe(Describer<Rotate>& d);

  int32_t speed = 10;  // degrees per second

  void on_update() override;
};

}  // namespace pf

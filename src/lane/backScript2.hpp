#pragma once
// While the back key is held, goes back to the lane environment choice.

#include "engine/core/component.hpp"

namespace pf {

class backScript2 : public Component {
 public:
  // Asks for "Select_scene" on every frame the back key is held.
  void on_update() override;
};

}  // namespace pf

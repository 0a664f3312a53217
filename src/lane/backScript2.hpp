#pragma once
// The back key goes back to the lane environment choice.

#include "engine/core/component.hpp"

namespace pf {

class backScript2 : public Component {
 public:
  // Asks for "Select_scene" on the frame the back key goes down. A press is one step back: the key
  // still held as the lane choice starts does not leave it too.
  void on_update() override;
};

}  // namespace pf

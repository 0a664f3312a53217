#pragma once
// The back key shows a panel in place of another: the quit panel in place of the main menu. While
// one of the screen's own panels is open (high scores, credits, the team flags) the key closes that
// panel instead, as its close button does, and asks nothing.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class gameOver : public Component {
 public:
  static void describe(Describer<gameOver>& d);

  ObjectRef gameOverPannel;                // shown on the back key
  ObjectRef playPannel;                    // hidden on the back key
  std::vector<ObjectRef> panel_closers;    // the close button of each panel that can cover the screen

  // On the frame the back key goes down: the first open panel's close button is pressed (its
  // "action_up"), or, with none open, gameOverPannel is shown and playPannel hidden.
  void on_update() override;
};

}  // namespace pf

#pragma once
// The back key shows a panel in place of another: the quit panel in place of the main menu.

#include "engine/core/component.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class gameOver : public Component {
 public:
  static void describe(Describer<gameOver>& d);

  ObjectRef gameOverPannel;  // shown on the back key
  ObjectRef playPannel;      // hidden on the back key

  void on_update() override;
};

}  // namespace pf

#pragma once
// The back key goes back to the main menu.

#include "engine/core/component.hpp"

namespace pf {

class backScript : public Component {
 public:
  // Asks for "MAIN_menu" on the frame the back key goes down. A press is one step back: one held
  // from an earlier screen is not seen here again.
  void on_update() override;
};

}  // namespace pf

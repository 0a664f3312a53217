#pragma once
// While the back key is held, goes back to the main menu.

#include "engine/core/component.hpp"

namespace pf {

class backScript : public Component {
 public:
  // Asks for "MAIN_menu" on every frame the back key is held.
  void on_update() override;
};

}  // namespace pf

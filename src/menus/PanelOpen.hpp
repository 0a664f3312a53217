#pragma once
// Beside a main-menu button that opens a panel of its own (the team flags): when the pointer is
// released over the button, the panel is shown. The button's menubtns does the rest (its look,
// its click, telling the menu that a panel is open).

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class PanelOpen : public Component {
 public:
  static void describe(Describer<PanelOpen>& d);

  ObjectRef panel;  // the panel shown

  void on_pointer_up() override;
};

}  // namespace pf

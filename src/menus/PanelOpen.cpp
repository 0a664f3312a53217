/*
 * Activates the referenced object on pointer release; an empty reference makes the release do
 * nothing.
 */
#include "menus/PanelOpen.hpp"

#include "engine/core/object.hpp"

namespace pf {

void PanelOpen::describe(Describer<PanelOpen>& d) { d.field("panel", &PanelOpen::panel); }

void PanelOpen::on_pointer_up() {
  if (Object* p = panel.get()) p->set_active(true);
}

}  // namespace pf

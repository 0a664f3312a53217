/*
 * Calls the advert first and then requests the menu scene; the panel object itself is not
 * deactivated, since the load replaces the scene it is in.
 */
#include "menus/PanelClose.hpp"

#include "engine/core/engine.hpp"
#include "state/advert_service.hpp"

namespace pf {

void PanelClose::describe(Describer<PanelClose>& d) {
  d.field("level_guitexture", &PanelClose::level_guitexture)
      .field("level_tex2d", &PanelClose::level_tex2d)
      .field("click_BtnSound", &PanelClose::click_BtnSound);
  d.op("action_up", &PanelClose::action_up);
}

void PanelClose::action_up() {
  state::show_advert_if_ready(*this);
  engine().load_scene("MAIN_menu");
}

}  // namespace pf

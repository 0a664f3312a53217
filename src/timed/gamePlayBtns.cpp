/*
 * Chooses what a press does by the text in btn_type; the common button input comes in through
 * button_action. A "replay" press activates the overlay, whose own screen pass then stops the
 * stage clock.
 */
#include "timed/gamePlayBtns.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "state/class_values.hpp"

namespace pf {

void gamePlayBtns::describe(Describer<gamePlayBtns>& d) {
  d.field("btn_type", &gamePlayBtns::btn_type)
      .field("BtnGuiTexture", &gamePlayBtns::BtnGuiTexture)
      .field("normalBtnImage", &gamePlayBtns::normalBtnImage)
      .field("SelecterBtnImage", &gamePlayBtns::SelecterBtnImage)
      .field("ActiveWindow", &gamePlayBtns::ActiveWindow)
      .field("BtnSound", &gamePlayBtns::BtnSound);
  d.op("action_perform_on_btns", &gamePlayBtns::action_perform_on_btns).op("btn_sound", &gamePlayBtns::btn_sound);
}

bool gamePlayBtns::button_window_shown() const {
  const Object* window = ActiveWindow.get();
  // An unset window counts as not shown, and so does one that is inactive through its parent.
  return window && window->active_in_hierarchy();
}

void gamePlayBtns::action_perform_on_btns() {
  if (btn_type == "replay") {
    if (Object* window = ActiveWindow.get()) window->set_active(true);
    send_message("AdvertisementManager", "showAdmobAd");
    // The overlay reads this number in its screen pass to choose what to draw; 1 is the pause
    // screen.
    state::GUI_GamePlay::whichShowMenu = 1;
  } else if (btn_type == "credit") {
    log("credit");
  } else if (btn_type == "more") {
    log("more");
  } else if (btn_type == "quit") {
    engine().quit();
  }
}

}  // namespace pf

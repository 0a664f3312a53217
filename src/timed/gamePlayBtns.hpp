#pragma once
// The timed mode's image buttons: pause (type "replay"), which opens the overlay on its pause
// screen, and "quit", which ends the program. Their input is the common button input's.

#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"

namespace pf {

class gamePlayBtns : public state::ButtonInput {
 public:
  static void describe(Describer<gamePlayBtns>& d);
  gamePlayBtns() : ButtonInput(state::ButtonClass::gamePlayBtns) {}

  std::string btn_type;                   // "replay", "credit", "more", "quit"; anything else does nothing
  ComponentRef<ScreenImage> BtnGuiTexture;  // the button's image
  TextureRef normalBtnImage;              // its normal look
  TextureRef SelecterBtnImage;            // its pressed look
  ObjectRef ActiveWindow;                 // the overlay object: while it is active the window is shown
  SoundRef BtnSound;                      // the click

  // The button's action, by its type.
  void action_perform_on_btns();

 protected:
  state::ButtonParts button_parts() override {
    return {BtnGuiTexture.get(), &normalBtnImage, &SelecterBtnImage, &BtnSound};
  }
  void button_action() override { action_perform_on_btns(); }
  bool button_window_shown() const override;
  void button_touch_log() override { log("touch  = "); }
};

}  // namespace pf

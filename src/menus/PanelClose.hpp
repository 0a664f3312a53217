#pragma once
// The close button of a main-menu panel (high scores, credits): it looks, clicks and acts as a menu
// button, and closes the panel by bringing the main menu up anew. It is not a menubtns, because
// every menubtns that starts marks the menu as free of panels, and this one starts as its panel opens.

#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"

namespace pf {

class PanelClose : public state::ButtonInput {
 public:
  static void describe(Describer<PanelClose>& d);
  PanelClose() : ButtonInput(state::ButtonClass::menubtns) {}

  ComponentRef<ScreenImage> level_guitexture;  // the button's image
  std::vector<TextureRef> level_tex2d;         // element 0 the normal look, 1 the pressed look
  SoundRef click_BtnSound;                     // the click

  // Loads "MAIN_menu" (an advert first, when one is ready).
  void action_up();

 protected:
  state::ButtonParts button_parts() override {
    return {level_guitexture.get(), state::look(level_tex2d, 0), state::look(level_tex2d, 1), &click_BtnSound};
  }
  void button_action() override { action_up(); }
};

}  // namespace pf

#pragma once
// The play and back buttons of the flag panel. One second after the press, back closes the panel
// and puts the main menu's buttons back; play shows the loading spinner and loads the lane.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"

namespace pf {

// Which button of the flag panel this is.
enum class Btns : int32_t { Play = 0, Back = 1 };
constexpr std::array<EnumName<Btns>, 2> enum_names(Btns) { return {{{Btns::Play, "Play"}, {Btns::Back, "Back"}}}; }

class selection_menu : public state::ButtonInput {
 public:
  static void describe(Describer<selection_menu>& d);
  selection_menu() : ButtonInput(state::ButtonClass::selection_menu) {}

  Btns BtnType = Btns::Play;                   // which button this is
  ComponentRef<ScreenImage> level_guitexture;  // the button's image
  std::vector<TextureRef> level_tex2d;         // element 0 the normal look, 1 the pressed look
  SoundRef click_BtnSound;                     // the click
  SoundRef swipeSound;                         // heard when the panel starts and when play begins
  ObjectRef loading;                           // shown while the lane loads (the spinner)
  ObjectRef gameobject;                        // the flag panel, closed by back

  void on_start() override;
  // The timed action: one second later, close the panel (back) or load the lane (play).
  Sequence action_up();
  // The swipe, from the play button only, when sound is on.
  void swipe_sound();

 protected:
  state::ButtonParts button_parts() override {
    return {level_guitexture.get(), state::look(level_tex2d, 0), state::look(level_tex2d, 1), &click_BtnSound};
  }
  void button_action() override { start(action_up()); }
};

}  // namespace pf

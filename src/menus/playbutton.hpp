#pragma once
// The buttons of the level carousel: Play stores the level on show and loads the lane (with the
// number of players last chosen); next and previous move the carousel by one level. On a phone
// they act when a touch begins on them; on the desktop, where there is no touch, they act when the
// pointer is released over them.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"

namespace pf {

// Which carousel button this is.
enum class stageBtn : int32_t { Play = 0, next = 1, prv = 2 };
constexpr std::array<EnumName<stageBtn>, 3> enum_names(stageBtn) {
  return {{{stageBtn::Play, "Play"}, {stageBtn::next, "next"}, {stageBtn::prv, "prv"}}};
}

class playbutton : public state::ButtonInput {
 public:
  static void describe(Describer<playbutton>& d);
  playbutton() : ButtonInput(state::ButtonClass::playbutton) {}

  stageBtn BtnType = stageBtn::Play;           // which button this is
  ComponentRef<ScreenImage> level_guitexture;  // the button's image
  std::vector<TextureRef> level_tex2d;         // element 0 the normal look, 1 the pressed look
  SoundRef click_BtnSound;                     // the click
  ObjectRef gameobject;                        // shown by Play before the load (the spinner)
  ObjectRef curntgameobject;                   // the carousel's root, moved by next and previous

  // A scene that starts its carousel buttons shows level 1.
  void on_start() override;
  // On the desktop: the click and the action on release (a phone acts on the touch instead).
  void on_pointer_up() override;
  // The button's action.
  void onActionUp();

 protected:
  state::ButtonParts button_parts() override {
    return {level_guitexture.get(), state::look(level_tex2d, 0), state::look(level_tex2d, 1), &click_BtnSound};
  }
  void button_action() override { onActionUp(); }
};

}  // namespace pf

#pragma once
// The buttons of play and of the pause window: pause, resume, next round, main menu. Each button
// is one kind. Every Pause button also opens its pause window when the back key goes down.
// Pausing is the time scale: 0 holds the ball, the pins and timed sequences, while buttons still work.

#include <array>
#include <cstdint>

#include "engine/core/asset_ref.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"

namespace pf {

// The kind of a Pause button.
enum class btns : int32_t { Mainmenu = 0, Next_round = 1, Pause = 2, Resume = 3, Replay = 4 };
constexpr std::array<EnumName<btns>, 5> enum_names(btns) {
  return {{{btns::Mainmenu, "Mainmenu"},
           {btns::Next_round, "Next_round"},
           {btns::Pause, "Pause"},
           {btns::Resume, "Resume"},
           {btns::Replay, "Replay"}}};
}

class Pause : public state::ButtonInput {
 public:
  static void describe(Describer<Pause>& d);
  Pause() : ButtonInput(state::ButtonClass::Pause) {}

  btns btnsType = btns::Mainmenu;     // what the button does
  ComponentRef<ScreenImage> btn_gui;  // the button's image
  TextureRef btn_nrml_txture;         // normal look
  TextureRef btn_slctr_txture;        // pressed or hovered look
  ObjectRef pause_window;             // the window this button opens or closes

  // The back key, then the touch loop.
  void on_update() override;
  // The kind's action.
  void action_up();

 protected:
  state::ButtonParts button_parts() override { return {btn_gui.get(), &btn_nrml_txture, &btn_slctr_txture, nullptr}; }
  void button_action() override { action_up(); }

 private:
  void pause_play();
  void show_window(bool shown);
};

}  // namespace pf

#pragma once
// One of the four arrows of the flag panel (player up / down, opponent up / down). A press steps
// its side's flag number, skipping the flag the other side holds, stores it, and animates the
// flag out, swaps the picture and animates it back in. The two sides never hold the same flag.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"

namespace pf {

// Which arrow this is.
enum class click_state : int32_t { p_up = 0, p_down = 1, op_up = 2, op_down = 3 };
constexpr std::array<EnumName<click_state>, 4> enum_names(click_state) {
  return {{{click_state::p_up, "p_up"},
           {click_state::p_down, "p_down"},
           {click_state::op_up, "op_up"},
           {click_state::op_down, "op_down"}}};
}

// One side's animation as one arrow sees it: idle, flag going out, flag coming in.
enum class click_state_player : int32_t { Default = 0, up = 1, down = 2 };
constexpr std::array<EnumName<click_state_player>, 3> enum_names(click_state_player) {
  return {{{click_state_player::Default, "Default"}, {click_state_player::up, "up"}, {click_state_player::down, "down"}}};
}
enum class click_state_oppont : int32_t { Default = 0, up = 1, down = 2 };
constexpr std::array<EnumName<click_state_oppont>, 3> enum_names(click_state_oppont) {
  return {{{click_state_oppont::Default, "Default"}, {click_state_oppont::up, "up"}, {click_state_oppont::down, "down"}}};
}

class selection_arrows : public state::ButtonInput {
 public:
  static void describe(Describer<selection_arrows>& d);
  selection_arrows() : ButtonInput(state::ButtonClass::selection_arrows) {}

  click_state BtnType = click_state::p_up;            // which arrow this is
  ComponentRef<ScreenImage> playerflages_guitexture;  // the player's flag
  ComponentRef<ScreenImage> oppontflages_guitexture;  // the opponent's flag
  std::vector<TextureRef> flages_texture2d;           // the flag pictures, by number (at least six)
  SoundRef click_BtnSound;                            // heard when the pointer enters
  SoundRef swipeSound;                                // heard when the panel starts (from p_up only)
  click_state_player state_player = click_state_player::Default;
  click_state_oppont state_oppont = click_state_oppont::Default;

  void on_start() override;
  // The button input, then both sides' animations.
  void on_update() override;

  // The press: step this arrow's side (see skip_move), store it, start the out-animation.
  void action_up();
  // The swipe, from the p_up arrow only, when sound is on.
  void swipe_sound();

  // The side's new flag number for a press of `kind` with the player on `p` and the opponent on
  // `o`: one step, or two when the other side holds the next flag; none when that would leave 0..5.
  static std::optional<int32_t> skip_move(click_state kind, int32_t p, int32_t o);

 protected:
  state::ButtonParts button_parts() override { return {nullptr, nullptr, nullptr, &click_BtnSound}; }
  void button_action() override { action_up(); }

 private:
  void show(ComponentRef<ScreenImage>& image, int32_t flag);
};

}  // namespace pf

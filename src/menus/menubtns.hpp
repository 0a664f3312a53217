#pragma once
// The button of the main menu and of the navigation screens: fourteen kinds, each with its action
// (open a panel, go to the next screen, choose one or two players, quit). Its input is the common
// button input; it acts when the pointer is released over it, also while a panel is open.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"
#include "state/match_enums.hpp"

namespace pf {

// The kind of a menu button.
enum class Btn : int32_t {
  SelectLevel = 0,
  Play = 1,
  Score = 2,
  Setting = 3,
  Credit = 4,
  RateUs = 5,
  MoreGames = 6,
  MoreGamesGernal = 7,
  play_sinple_player = 8,
  play_double_player = 9,
  select_gamemode = 10,
  Back = 11,
  quite = 12,
  Resume = 13,
  play_timed_mode = 14,  // the timed basket mode ("Basket")
};
constexpr std::array<EnumName<Btn>, 15> enum_names(Btn) {
  return {{{Btn::SelectLevel, "SelectLevel"},
           {Btn::Play, "Play"},
           {Btn::Score, "Score"},
           {Btn::Setting, "Setting"},
           {Btn::Credit, "Credit"},
           {Btn::RateUs, "RateUs"},
           {Btn::MoreGames, "MoreGames"},
           {Btn::MoreGamesGernal, "MoreGamesGernal"},
           {Btn::play_sinple_player, "play_sinple_player"},
           {Btn::play_double_player, "play_double_player"},
           {Btn::select_gamemode, "select_gamemode"},
           {Btn::Back, "Back"},
           {Btn::quite, "quite"},
           {Btn::Resume, "Resume"},
           {Btn::play_timed_mode, "play_timed_mode"}}};
}

class menubtns : public state::ButtonInput {
 public:
  static void describe(Describer<menubtns>& d);
  menubtns() : ButtonInput(state::ButtonClass::menubtns) {}

  Btn BtnType = Btn::Play;                     // what the button does
  ComponentRef<ScreenImage> level_guitexture;  // the button's image
  std::vector<TextureRef> level_tex2d;         // element 0 the normal look, 1 the pressed look
  SoundRef click_BtnSound;                     // the click
  ObjectRef gameobject;                        // the panel it opens, or the object shown while the next scene loads

  // A scene that starts its buttons has no panel open.
  void on_start() override;
  // The kind's action.
  void action_up();

 protected:
  state::ButtonParts button_parts() override;
  void button_action() override { action_up(); }

 private:
  void activate_gameobject();
  void go_to(const char* scene, bool advert);
  void play_with(state::Status players);
};

}  // namespace pf

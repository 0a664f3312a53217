/*
 * Turns a press into the action of the button's kind. Score and Credit activate gameobject and
 * raise the shared is_child_window_show flag; the kinds that change scene go through go_to or
 * play_with, which activate gameobject before they request the load. Starting a button lowers the
 * flag again.
 */
#include "menus/menubtns.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "state/advert_service.hpp"
#include "state/class_values.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void menubtns::describe(Describer<menubtns>& d) {
  d.field("BtnType", &menubtns::BtnType)
      .field("level_guitexture", &menubtns::level_guitexture)
      .field("level_tex2d", &menubtns::level_tex2d)
      .field("click_BtnSound", &menubtns::click_BtnSound)
      .field("gameobject", &menubtns::gameobject);
  d.op("action_up", &menubtns::action_up).op("btn_sound", &menubtns::btn_sound);
}

state::ButtonParts menubtns::button_parts() {
  return {level_guitexture.get(), state::look(level_tex2d, 0), state::look(level_tex2d, 1), &click_BtnSound};
}

// The flag is shared, so a menubtns that first starts while a panel is open lowers it too.
void menubtns::on_start() { state::menubtns::is_child_window_show = false; }

void menubtns::activate_gameobject() {
  if (Object* o = gameobject.get()) o->set_active(true);
}

// Play, Back and Resume pass true and so call the advert before anything else; select_gamemode and
// play_timed_mode pass false. An empty gameobject is skipped and the load is still requested.
void menubtns::go_to(const char* scene, bool advert) {
  if (advert) state::show_advert_if_ready(*this);
  activate_gameobject();
  engine().load_scene(scene);
}

// The level key is the one playbutton writes, so a game started from here replaces a level picked
// in the carousel with 1.
void menubtns::play_with(state::Status players) {
  activate_gameobject();
  state::set_socre::play_status = players;
  engine().load_scene("GamePlay");
  // The load happens after this frame, so the level is stored after asking for it.
  state::settings(*this).set_int(state::keys::level, 1);
}

void menubtns::action_up() {
  switch (BtnType) {
    case Btn::SelectLevel:
      state::show_advert_if_ready(*this);
      // Unlike Score and Credit, this kind raises the flag without activating gameobject; a
      // PanelOpen beside the button can show the panel.
      state::menubtns::is_child_window_show = true;
      return;
    case Btn::Play: go_to("Select_scene", true); return;
    case Btn::Score:
      activate_gameobject();
      state::menubtns::is_child_window_show = true;
      log("Score");
      return;
    case Btn::Credit:
      activate_gameobject();
      state::menubtns::is_child_window_show = true;
      log("credit");
      return;
    case Btn::MoreGames:
      // The button names no page; the platform is not asked to open an empty address.
      engine().open_url("");
      return;
    case Btn::play_sinple_player: play_with(state::Status::Single_player); return;
    case Btn::play_double_player: play_with(state::Status::Double_player); return;
    case Btn::select_gamemode: go_to("Select_player_mode", false); return;
    case Btn::Back:
    case Btn::Resume: go_to("MAIN_menu", true); return;
    case Btn::play_timed_mode: go_to("Basket", false); return;
    case Btn::quite:
      // The advert is asked for without waiting: the game ends after this frame all the same.
      state::show_advert(*this);
      engine().quit();
      return;
    case Btn::Setting:
    case Btn::RateUs:
    case Btn::MoreGamesGernal: return;
  }
}

}  // namespace pf

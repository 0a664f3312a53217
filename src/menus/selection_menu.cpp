/*
 * Carries out the two actions of the flag panel's buttons, told apart by BtnType. ButtonInput
 * decides which input counts as a press and calls button_action(), which starts action_up() as a
 * timed sequence. After the wait, back undoes the panel's hold on the main menu through the
 * class-wide is_child_window_show, while play hands over to the lane scene.
 */
#include "menus/selection_menu.hpp"

#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "state/class_values.hpp"
#include "state/settings.hpp"

namespace pf {

// The lane's build index.
static constexpr int kGamePlay = 1;

void selection_menu::describe(Describer<selection_menu>& d) {
  d.field("BtnType", &selection_menu::BtnType)
      .field("level_guitexture", &selection_menu::level_guitexture)
      .field("level_tex2d", &selection_menu::level_tex2d)
      .field("click_BtnSound", &selection_menu::click_BtnSound)
      .field("swipeSound", &selection_menu::swipeSound)
      .field("loading", &selection_menu::loading)
      .field("gameobject", &selection_menu::gameobject);
  d.op("action_up", &selection_menu::action_up).op("swipe_sound", &selection_menu::swipe_sound);
}

void selection_menu::on_start() {
  swipe_sound();
  log("presssesd");
}

void selection_menu::swipe_sound() {
  // Both buttons call this from on_start(), and the test lets only the play button sound.
  if (BtnType != Btns::Play || !state::sound_on(*this)) return;
  if (auto* source = object().get_component<AudioSource>()) source->play_one_shot(swipeSound);
}

static void play_clip(const Component& c, std::string_view path, std::string_view clip) {
  if (Object* o = c.find(path).get())
    if (auto* a = o->get_component<Animation>()) a->play(clip);
}

Sequence selection_menu::action_up() {
  // This is the only wait, so everything after it runs through in one go within a single frame.
  co_await wait_seconds(1);
  if (BtnType == Btns::Back) {
    if (Object* panel = gameobject.get()) panel->set_active(false);
    // The menu's buttons answer again: with the flag left set, the sound switch, the panels'
    // buttons and the hover looks stayed dead until the menu was loaded anew.
    state::menubtns::is_child_window_show = false;
    send_message("flag", "resetflage");
    play_clip(*this, "GameObject/btn_play", "btn_play_normal");
    play_clip(*this, "GameObject/btn_team", "btn_team_normal");
    play_clip(*this, "GameObject/btn_setting", "btn_setting_normal");
  } else {
    swipe_sound();
    // The spinner is switched on before the load is requested, as the load takes effect only at
    // the end of the frame.
    if (Object* l = loading.get()) l->set_active(true);
    engine().load_scene(kGamePlay);
  }
}

}  // namespace pf

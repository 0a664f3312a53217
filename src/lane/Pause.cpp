#include "lane/Pause.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "state/advert_service.hpp"

namespace pf {

void Pause::describe(Describer<Pause>& d) {
  d.field("btnsType", &Pause::btnsType)
      .field("btn_gui", &Pause::btn_gui)
      .field("btn_nrml_txture", &Pause::btn_nrml_txture)
      .field("btn_slctr_txture", &Pause::btn_slctr_txture)
      .field("pause_window", &Pause::pause_window);
  d.op("action_up", &Pause::action_up).op("btn_sound", &Pause::btn_sound);
}

void Pause::show_window(bool shown) {
  if (Object* w = pause_window.get()) w->set_active(shown);
}

void Pause::pause_play() {
  engine().set_time_scale(0);
  show_window(true);
}

void Pause::on_update() {
  const Input* input = engine().systems().find<Input>();
  // The back key pauses (again, when already paused); no advert is asked for.
  if (input && input->key_down(kBackKey)) pause_play();
  ButtonInput::on_update();
}

void Pause::action_up() {
  switch (btnsType) {
    case btns::Mainmenu:
    case btns::Next_round:
      // The scene loads whether or not an advert is shown, always at normal speed.
      state::show_advert_if_ready(*this);
      engine().set_time_scale(1);
      engine().load_scene(btnsType == btns::Mainmenu ? "MAIN_menu" : "GamePlay");
      return;
    case btns::Pause:
      pause_play();
      state::show_advert(*this);
      return;
    case btns::Resume:
      engine().set_time_scale(1);
      show_window(false);
      return;
    case btns::Replay: return;
  }
}

}  // namespace pf

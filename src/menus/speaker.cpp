/*
 * Keeps the stored sound setting, the switch's look and the music object in step. on_start() fills
 * in a missing setting and shows the matching look, and button_action() flips the setting and
 * sends set_music.
 */
#include "menus/speaker.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void speaker::describe(Describer<speaker>& d) {
  d.field("guitexture", &speaker::guitexture)
      .field("level_tex2d", &speaker::level_tex2d)
      .field("click_BtnSound", &speaker::click_BtnSound);
  d.op("Bg_MusicPlay", &speaker::Bg_MusicPlay);
}

void speaker::on_start() {
  auto& settings = state::settings(*this);
  if (!settings.has_key(state::keys::sound)) {
    settings.set_int(state::keys::sound, 1);
    send_message("Music", "set_music");
  }
  // Read after the default is stored, so a first run shows the sound-on look.
  if (state::sound_on(*this)) {
    show_look(state::look(level_tex2d, 0));
    log("soundonn");
  } else {
    show_look(state::look(level_tex2d, 1));
    log("soundoff");
  }
}

void speaker::button_action() {
  auto& settings = state::settings(*this);
  auto* source = object().get_component<AudioSource>();
  if (state::sound_on(*this)) {
    show_look(state::look(level_tex2d, 1));
    // The setting is stored before the message goes out, so a receiver that reads it finds the new
    // value.
    settings.set_int(state::keys::sound, 0);
    send_message("Music", "set_music");
    if (source) source->stop();
  } else {
    show_look(state::look(level_tex2d, 0));
    settings.set_int(state::keys::sound, 1);
    // Played directly, because button_parts() gives no click clip for btn_sound() to use.
    if (source) source->play_one_shot(click_BtnSound);
    send_message("Music", "set_music");
  }
}

void speaker::Bg_MusicPlay() { state::play_by_sound_setting(*this); }

}  // namespace pf

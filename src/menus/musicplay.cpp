/*
 * Stops the source at start, then lets the stored sound setting decide whether it plays.
 */
#include "menus/musicplay.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void musicplay::describe(Describer<musicplay>& d) {
  d.op("music_on", &musicplay::music_on).op("music_off", &musicplay::music_off);
}

void musicplay::on_start() {
  if (auto* source = object().get_component<AudioSource>()) source->stop();
  music_on();
}

void musicplay::music_on() { state::play_by_sound_setting(*this); }

void musicplay::music_off() {
  auto* source = object().get_component<AudioSource>();
  // Just a stored 0 stops the source here; with another value it is left as it was.
  if (source && state::settings(*this).get_int(state::keys::sound) == 0) source->stop();
}

}  // namespace pf

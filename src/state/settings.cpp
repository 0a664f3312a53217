/*
 * Looks up the settings store through the engine on each call and keeps no copy, so a changed
 * "sound" value counts from the next check on.
 */
#include "state/settings.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/store/stored_settings.hpp"
#include "state/keys.hpp"

namespace pf::state {

store::SettingsStore& settings(const Component& c) { return c.engine().systems().get<store::StoredSettings>().store(); }

bool sound_on(const Component& c) { return settings(c).get_int(keys::sound) == 1; }

void play_by_sound_setting(const Component& c) {
  auto* source = c.object().get_component<AudioSource>();
  // An object without an audio source is left alone.
  if (!source) return;
  if (sound_on(c))
    source->play();
  else
    source->stop();
}

}  // namespace pf::state

#pragma once
// The thin layer through which game components reach the stored settings and the sound switch.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/store/settings_store.hpp"

namespace pf::state {

// The stored settings of the component's run.
store::SettingsStore& settings(const Component& c);
// True when the stored "sound" setting reads exactly 1: clicks, effects and music may play.
bool sound_on(const Component& c);
// Starts the audio source on the component's object when "sound" reads 1, else stops it.
void play_by_sound_setting(const Component& c);

}  // namespace pf::state

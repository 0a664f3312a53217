/*
 * Leaves both starting and the "set_music" message to one call, play_by_sound_setting.
 */
#include "menus/Music.hpp"

#include "state/settings.hpp"

namespace pf {

void Music::describe(Describer<Music>& d) { d.op("set_music", &Music::set_music); }

void Music::set_music() { state::play_by_sound_setting(*this); }

}  // namespace pf

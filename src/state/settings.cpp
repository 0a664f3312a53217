#include "state/settings.hpp"

#include "engine/core/engine.hpp"
#include "engine/store/stored_settings.hpp"
#include "state/keys.hpp"

namespace pf::state {

store::SettingsStore& settings(const Component& c) { return c.engine().systems().get<store::StoredSettings>().store(); }

bool sound_on(const Component& c) { return settings(c).get_int(keys::sound) == 1; }

}  // namespace pf::state

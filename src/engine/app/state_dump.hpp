#pragma once
// The state dump: what a script or a test reads of a run. Its form is documented in the README.

#include <nlohmann/json.hpp>

namespace pf {

class Engine;
namespace store {
class SettingsStore;
}

// The dump of this moment: the scene, every object with its components' fields, every stored
// setting, every class-wide value, and what happened since the previous dump (sounds, diagnostic
// lines, scene loads, adverts, opened addresses). Taking a dump clears the "since" lists.
nlohmann::json make_state_dump(Engine& engine, const store::SettingsStore* settings);

}  // namespace pf

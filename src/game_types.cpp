/*
 * Gathers the component registrations of the engine and the game folders into one registry passed
 * in by the caller, and separately installs the advert service into a runtime's engine.
 */
#include "game_types.hpp"

#include "ads/register_ads.hpp"
#include "bowling/register_bowling.hpp"
#include "engine/app/runtime.hpp"
#include "engine/app/engine_modules.hpp"
#include "engine/core/type_info.hpp"
#include "lane/register_lane.hpp"
#include "menus/register_menus.hpp"
#include "state/class_values.hpp"
#include "timed/register_timed.hpp"
#include "tools/register_tools.hpp"

namespace pf {

void register_game_types(TypeRegistry& types) {
  register_engine_components(types);
  register_bowling_components(types);
  register_lane_components(types);
  register_tools_components(types);
  register_timed_components(types);
  register_menus_components(types);
  register_ads_components(types);
  // Takes no registry: the class-wide values are linked apart from the component types above.
  state::link_class_values();
}

void install_game_systems(Runtime& runtime) { install_advert_service(runtime.engine()); }

}  // namespace pf

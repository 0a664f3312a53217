/*
 * Adds ScreenShotScript to the given type registry under its own class name.
 */
#include "tools/register_tools.hpp"

#include "engine/core/type_info.hpp"
#include "tools/ScreenShotScript.hpp"

namespace pf {

void register_tools_components(TypeRegistry& types) { types.add<ScreenShotScript>("ScreenShotScript"); }

}  // namespace pf

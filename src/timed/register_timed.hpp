#pragma once
// Registers the timed basket mode's components.

#include "engine/core/type_info.hpp"

namespace pf {

void register_timed_components(TypeRegistry& types);

}  // namespace pf

/*
 * Binds the Camera class to its type name in the caller's registry.
 */
#include "engine/core/core_components.hpp"

#include "engine/core/camera.hpp"

namespace pf {

void register_core_components(TypeRegistry& types) {
  types.add<Camera>("Camera");
}

}  // namespace pf

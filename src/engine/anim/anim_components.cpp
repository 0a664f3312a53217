/*
 * Adds the Animation component type to the registry the caller passes in.
 */
#include "engine/anim/anim_components.hpp"

#include "engine/anim/animation.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

void register_anim_components(TypeRegistry& registry) {
  registry.add<Animation>("Animation");
}

}  // namespace pf

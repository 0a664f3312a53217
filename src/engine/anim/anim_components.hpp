#pragma once
// Registration of the animation components.

namespace pf {

class TypeRegistry;

// Registers Animation under its scene name "Animation".
void register_anim_components(TypeRegistry& registry);

}  // namespace pf

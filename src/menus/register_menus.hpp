#pragma once
// Registers the menus' components: the menu buttons, sound and music, the team flags, the environment
// and level pickers, the loading spinner and the credits.

namespace pf {

class TypeRegistry;

void register_menus_components(TypeRegistry& types);

}  // namespace pf

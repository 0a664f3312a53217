#pragma once
// Registers the engine components of the GUI layer.

namespace pf {

class TypeRegistry;

// Adds "ScreenImage" and "ScreenLabel" to the registry.
void register_gui_components(TypeRegistry& types);

}  // namespace pf

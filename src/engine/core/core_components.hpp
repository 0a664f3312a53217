#pragma once
// Registers the engine components that live in core (the camera).

namespace pf {

class TypeRegistry;

// Adds "Camera" to the registry.
void register_core_components(TypeRegistry& types);

}  // namespace pf

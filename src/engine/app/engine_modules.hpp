#pragma once
// The engine's own components and frame modules, the same for every run (the game adds its own
// components beside them).

namespace pf {

class TypeRegistry;
class Runtime;

// Registers every engine component: camera, audio sources, animation, ...
void register_engine_components(TypeRegistry& types);
// Installs the frame modules a run needs (physics, animation, audio, screen images and GUI, and
// with a window the renderer). Called by the runtime before the first scene.
void install_engine_modules(Runtime& runtime);

}  // namespace pf

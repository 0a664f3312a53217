#pragma once
// The engine's own components and frame modules, the same for every run (the game adds its own
// components beside them).

namespace pf {

class TypeRegistry;
class Runtime;

// Registers every engine component: camera, mesh renderer and light, audio sources, animation, ...
void register_engine_components(TypeRegistry& types);
// Installs the frame modules a run needs (physics, animation, audio, rendering data, with a window
// the renderer and its screen capture, then screen images and GUI). Called by the runtime before
// the first scene.
void install_engine_modules(Runtime& runtime);

}  // namespace pf

#pragma once
// The engine's components and modules as a run takes them in, in frame order.

namespace pf {

class TypeRegistry;
class Runtime;

// Registers the engine's own components (camera, mesh renderer, light).
void register_engine_components(TypeRegistry& types);
// Adds the installers of the engine's modules to a run: rendering data always; the renderer and
// screen capture when the run has a window. Call before Runtime::start.
void install_modules(Runtime& runtime);

}  // namespace pf

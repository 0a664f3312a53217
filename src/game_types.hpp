#pragma once
// Every component type of the game and its class-wide values, registered once for the program and
// for anything else that runs the real game in-process (the benchmarks).

namespace pf {

class TypeRegistry;
class Runtime;

// Registers the engine's components and every game folder's, and makes the class-wide values exist.
void register_game_types(TypeRegistry& types);
// Installs the game's own systems in a run (the advertising service); a Runtime installer.
void install_game_systems(Runtime& runtime);

}  // namespace pf

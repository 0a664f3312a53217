#pragma once
// A headless run of the real game in-process, as the program makes one, for the targets that load
// scenes and templates.

#include <filesystem>
#include <memory>

#include "engine/app/runtime.hpp"

namespace pf::fuzz {

// A run on the scene file `scene`, its data folder and extra asset folder in the scratch folder.
std::unique_ptr<Runtime> game_run(const std::filesystem::path& scene);
// Puts back what a run leaves in the process (class-wide values).
void end_game_run(std::unique_ptr<Runtime>& run);

}  // namespace pf::fuzz

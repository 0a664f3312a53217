/*
 * Starts and ends headless runs of the game on a given scene. Each run should be closed with
 * end_game_run, because class-wide values outlive the Runtime and would carry over into the next
 * input.
 */
#include "game_run.hpp"

#include "engine/core/class_value.hpp"
#include "engine/core/type_info.hpp"
#include "fuzz_support.hpp"
#include "game_types.hpp"

namespace pf::fuzz {

// Registered once and shared, so repeated runs do not pay for it again.
static const TypeRegistry& game_types() {
  static const TypeRegistry types = [] {
    TypeRegistry t;
    register_game_types(t);
    return t;
  }();
  return types;
}

std::unique_ptr<Runtime> game_run(const std::filesystem::path& scene) {
  RunOptions options;
  options.headless = true;
  options.scene = scene.string();
  options.data_dir = scratch() / "data";
  options.asset_dirs = {scratch(), source_assets()};
  options.log_level = "off";
  return std::make_unique<Runtime>(game_types(), options);
}

void end_game_run(std::unique_ptr<Runtime>& run) {
  // The run goes first, so nothing in its teardown can change the values after they are reset.
  run.reset();
  ClassValueBase::reset_all();
}

}  // namespace pf::fuzz

// Scene files through the real start of a headless run and its first frames: a scene either runs or
// stops the run with a message; nothing crashes and nothing escapes.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.hpp"
#include "game_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pf::fuzz::quiet();
  auto run = pf::fuzz::game_run(pf::fuzz::write_input("scenes/Fuzz.json", data, size));
  if (run->start() == pf::kExitOk) run->run_frames(2);
  pf::fuzz::end_game_run(run);
  return 0;
}

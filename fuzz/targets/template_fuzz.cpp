// Template files instantiated into a running scene, then a couple of frames: a template either
// builds or stops the run with a message; nothing crashes and nothing escapes.
#include <cstddef>
#include <cstdint>

#include "engine/core/math.hpp"
#include "fuzz_support.hpp"
#include "game_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pf::fuzz::quiet();
  pf::fuzz::write_input("templates/Fuzz.json", data, size);
  static const auto host = [] {
    const char empty[] = R"({"objects": [{"name": "Host"}]})";
    return pf::fuzz::write_input("host.json", reinterpret_cast<const uint8_t*>(empty), sizeof empty - 1);
  }();
  auto run = pf::fuzz::game_run(host);
  if (run->start() == pf::kExitOk) {
    run->engine().instantiate("Fuzz", pf::Vec3(0), pf::Quat(1, 0, 0, 0));
    run->run_frames(2);
  }
  pf::fuzz::end_game_run(run);
  return 0;
}

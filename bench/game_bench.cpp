// Headless game simulation: the demo bowler plays one-player games on the lane through the real
// input path, with real physics and no drawing. Measures simulated seconds per wall-clock second
// and the engine's work per frame (fixed steps, components, GUI pass), over all frames and over
// the frames in which pins are flying. The first frame (the GUI starts, every component of the lane
// starts) and the frames that load a scene (a new game's lane, the menu) are counted apart from the
// others: they are start-up and loading, not frame work.
//   pinfall_game_bench [GAMES] [DATA_DIR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_session.hpp"
#include "support/result_row.hpp"
#include "support/sample_stats.hpp"

using namespace pf::bench;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 3;
  const std::filesystem::path data =
      argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "pinfall-bench";
  if (games < 1) {
    std::fprintf(stderr, "usage: %s [GAMES >= 1] [DATA_DIR]\n", argv[0]);
    return 1;
  }
  GameSession session(data, games);
  if (!session.start()) return 1;

  std::vector<double> all_ms, flying_ms, loading_ms;
  double first_ms = 0;
  double wall_s = 0;
  long frames = 0;
  bool running = true;
  while (running) {
    const uint64_t scene = session.scene_serial();
    const auto t0 = Clock::now();
    running = session.frame();
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    wall_s += s;
    ++frames;
    if (frames == 1)
      first_ms = s * 1e3;
    else
      (session.scene_serial() == scene ? all_ms : loading_ms).push_back(s * 1e3);
    if (session.pins_moving()) flying_ms.push_back(s * 1e3);
  }
  if (session.bowler().games_done() != games) {
    std::fprintf(stderr, "the run ended after %d of %d games\n", session.bowler().games_done(), games);
    return 1;
  }

  const std::string name = "headless game (" + std::to_string(games) + " games)";
  const double simulated_s = static_cast<double>(frames) * session.frame_dt();
  const double speed = simulated_s / wall_s;
  print_row({name, "simulated s per wall-clock s, one core",
             fixed(speed, 0) + "x (" + fixed(simulated_s, 0) + " s in " + fixed(wall_s, 2) + " s)", ">= 600x",
             verdict(speed >= 600)});
  const double fly50 = percentile(flying_ms, 50), fly99 = percentile(flying_ms, 99);
  const std::string fly = "engine frame, pins flying (" + std::to_string(flying_ms.size()) + " frames)";
  print_row({fly, "median", fixed(fly50, 3) + " ms", "< 0.3 ms", verdict(fly50 < 0.3)});
  print_row({fly, "99th percentile", fixed(fly99, 3) + " ms", "< 1 ms", verdict(fly99 < 1.0)});
  const std::string every =
      "engine frame, whole game (" + std::to_string(all_ms.size()) + " frames, not the first nor loads)";
  print_row({every, "median", fixed(percentile(all_ms, 50), 3) + " ms", "", ""});
  print_row({every, "99th percentile", fixed(percentile(all_ms, 99), 3) + " ms", "", ""});
  print_row({every, "slowest", fixed(percentile(all_ms, 100), 3) + " ms", "", ""});
  print_row(
      {"first frame", "the GUI and the lane's components starting", fixed(first_ms, 3) + " ms", "", ""});
  if (!loading_ms.empty())
    print_row({"frames that load a scene (" + std::to_string(loading_ms.size()) + ")", "slowest",
               fixed(percentile(loading_ms, 100), 3) + " ms", "", ""});
  return 0;
}

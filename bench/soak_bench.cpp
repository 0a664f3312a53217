// Soak: the demo bowler plays many headless games in one process. The run must end without a
// crash with every game's card matching its balls, and resident memory must stop growing once the
// first games are played.
//   pinfall_soak_bench [GAMES] [DATA_DIR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/game_session.hpp"
#include "support/process_memory.hpp"
#include "support/result_row.hpp"

using namespace pf::bench;

// Resident memory is compared from this game on: the first games fill caches and pools.
constexpr int kSettledAfter = 100;
constexpr double kGrowthLimitMb = 5.0;

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  const std::filesystem::path data =
      argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "pinfall-soak";
  if (games <= kSettledAfter) {
    std::fprintf(stderr, "usage: %s [GAMES > %d] [DATA_DIR]\n", argv[0], kSettledAfter);
    return 1;
  }
  const auto t0 = std::chrono::steady_clock::now();
  GameSession session(data, games);
  if (!session.start()) return 1;
  long settled_kb = -1, highest_kb = 0;
  int reported = 0;
  while (session.frame()) {
    const int done = session.bowler().games_done();
    if (done == reported) continue;
    reported = done;
    const long kb = resident_kb();
    if (done == kSettledAfter) settled_kb = kb;
    if (done >= kSettledAfter) highest_kb = std::max(highest_kb, kb);
    if (done % 100 == 0) std::fprintf(stderr, "soak: %d games, resident %.1f MB\n", done, kb / 1024.0);
  }
  highest_kb = std::max(highest_kb, resident_kb());
  const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 60;
  const int done = session.bowler().games_done();
  const bool finished = done == games && session.bowler().all_consistent();
  const std::string name = "soak (" + std::to_string(games) + " headless games, one process)";
  print_row({name, "games finished, cards consistent",
             std::to_string(done) + (session.bowler().all_consistent() ? ", yes" : ", NO") + " in " +
                 fixed(minutes, 1) + " min",
             "all, no crash", verdict(finished)});
  const double growth_mb = (std::max(highest_kb, settled_kb) - settled_kb) / 1024.0;
  print_row({name, "resident memory growth after game " + std::to_string(kSettledAfter),
             fixed(growth_mb, 2) + " MB (" + fixed(settled_kb / 1024.0, 1) + " MB at game " +
                 std::to_string(kSettledAfter) + ", peak " + fixed(peak_resident_kb() / 1024.0, 1) + " MB)",
             "< 5 MB", verdict(settled_kb > 0 && growth_mb < kGrowthLimitMb)});
  return finished ? 0 : 1;
}

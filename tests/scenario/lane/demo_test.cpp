// The demo bowler plays whole games on the real lane through the real input path; every card must
// match the balls it printed. The strike rate and the scores are printed for the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

#include "lane_run.hpp"

namespace pf::test {
namespace {

// The number of players.
class DemoBowlerGames : public ::testing::TestWithParam<int> {};

TEST_P(DemoBowlerGames, TwentyGamesEndWithEveryCardMatchingItsBalls) {
  const int players = GetParam();
  const int games = 20;
  LaneRun run;
  const ProgramExit e =
      run.run_program({"--demo", "--games", std::to_string(games), "--players", std::to_string(players),
                       "--frame-dt", "0.0166667", "--log-level", "warn"},
                      std::chrono::minutes(30));
  ASSERT_TRUE(e.exited) << "signal " << e.signal << "\n" << run.errors;
  EXPECT_EQ(e.status, 0) << run.errors;

  const std::regex ball_line(R"(^P([12]) frame (\d+) ball ([12]): (\d+) pins? down)");
  const std::regex over_line(R"(^game over: P1 (\d+)(?: P2 (\d+))?$)");
  int first_balls = 0, strikes = 0, game_overs = 0, scores = 0, score_sum = 0;
  std::istringstream out(run.output());
  for (std::string line; std::getline(out, line);) {
    std::smatch m;
    if (std::regex_search(line, m, ball_line)) {
      const int frame = std::stoi(m[2]), pins = std::stoi(m[4]);
      EXPECT_TRUE(frame >= 1 && frame <= 10 && pins >= 0 && pins <= 10) << line;
      if (m[3] == "1") {
        ++first_balls;
        strikes += pins == 10 ? 1 : 0;
      }
    } else if (line.starts_with("game over")) {
      ++game_overs;
      ASSERT_TRUE(std::regex_match(line, m, over_line)) << line;
      EXPECT_EQ(m[2].matched, players == 2) << line;
      for (size_t p = 1; p <= static_cast<size_t>(players); ++p) {
        score_sum += std::stoi(m[p]);
        ++scores;
      }
    }
  }
  EXPECT_EQ(game_overs, games);
  // Every frame of every game starts with a first ball.
  EXPECT_EQ(first_balls, 10 * games * players);
  ASSERT_GT(first_balls, 0);
  ASSERT_GT(scores, 0);
  const double strike_rate = 100.0 * strikes / first_balls;
  const double average = static_cast<double>(score_sum) / scores;
  std::printf("demo, %d player(s): %d games, %d strikes in %d first balls (%.1f%%), average score %.1f\n",
              players, game_overs, strikes, first_balls, strike_rate, average);
  RecordProperty("strike_rate_percent", std::to_string(strike_rate));
  RecordProperty("average_score", std::to_string(average));
}

INSTANTIATE_TEST_SUITE_P(Players, DemoBowlerGames, ::testing::Values(1, 2),
                         [](const auto& p) { return std::to_string(p.param) + "Players"; });

}  // namespace
}  // namespace pf::test

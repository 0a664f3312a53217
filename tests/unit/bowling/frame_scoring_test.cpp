// The lane's frame scoring rule on whole games, ball by ball.
#include "bowling/frame_scoring.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pf::bowling {
namespace {

using Frames = std::array<int32_t, 10>;
constexpr Frames kEmpty{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// One player's record and the shared ball state, fed one ball at a time as the score keeper does:
// the pins of a frame accumulate across its two balls.
struct Game {
  Frames r1 = kEmpty, r2 = kEmpty, rt = kEmpty;
  int32_t total = 0, frame = 0, pins_down = 0;
  bool strike = false, spare = false, first = true;

  void ball(int pins) {
    pins_down += pins;
    PlayerRecord rec{r1, r2, rt, total, frame, strike, spare};
    BallState b{pins_down, first};
    if (first)
      score_first_ball(rec, b);
    else
      score_second_ball(rec, b);
  }
  void balls(const std::vector<int>& pins) {
    for (int p : pins)
      if (frame < 10) ball(p);
  }
};

struct GameCase {
  const char* name;
  std::vector<int> balls;
  Frames running;
  int total;
};

class WholeGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGames, RunningTotalsAndTotal) {
  const GameCase& c = GetParam();
  Game g;
  g.balls(c.balls);
  EXPECT_EQ(g.rt, c.running);
  EXPECT_EQ(g.total, c.total);
  EXPECT_EQ(g.frame, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, WholeGames,
    ::testing::Values(
        // A strike after a strike earns a flat 20; the tenth frame's strike earns nothing.
        GameCase{"ten_strikes", std::vector<int>(10, 10), {20, 40, 60, 80, 100, 120, 140, 160, 180, -1}, 180},
        // Each spare earns 10 plus the next ball; the tenth frame's spare earns nothing.
        GameCase{"nine_one_spares", {9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1, 9, 1},
                 {19, 38, 57, 76, 95, 114, 133, 152, 171, -1}, 171},
        // The worked example of the scorecard: X, 7 2, 6 /, 5 3, X, X, 3 4, 0 /, 9 0, X.
        GameCase{"worked_example", {10, 7, 2, 6, 4, 5, 3, 10, 10, 3, 4, 0, 10, 9, 0, 10},
                 {19, 28, 43, 51, 71, 88, 95, 114, 123, -1}, 123},
        // An open tenth frame is settled and added.
        GameCase{"open_tenth", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4},
                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 7},
        // A strike followed by a frame of two balls earns 10 plus both.
        GameCase{"strike_then_open", {10, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {17, 24, 24, 24, 24, 24, 24, 24, 24, 24}, 24},
        // A strike followed by a spare earns 20 (10 plus the two balls of the spare frame).
        GameCase{"strike_then_spare", {10, 6, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 {20, 32, 34, 34, 34, 34, 34, 34, 34, 34}, 34}),
    [](const ::testing::TestParamInfo<GameCase>& i) { return std::string(i.param.name); });

TEST(FrameScoring, WorkedExampleFrameByFrame) {
  // After each listed ball, the running totals settled so far.
  struct Step {
    int pins;
    Frames running;
    int total;
  };
  const std::vector<Step> steps = {
      {10, kEmpty, 0},
      {7, kEmpty, 0},
      {2, {19, 28, -1, -1, -1, -1, -1, -1, -1, -1}, 28},
      {6, {19, 28, -1, -1, -1, -1, -1, -1, -1, -1}, 28},
      {4, {19, 28, -1, -1, -1, -1, -1, -1, -1, -1}, 28},  // a spare: no total yet
      {5, {19, 28, 43, -1, -1, -1, -1, -1, -1, -1}, 43},  // paid before the 5 is recorded
      {3, {19, 28, 43, 51, -1, -1, -1, -1, -1, -1}, 51},
      {10, {19, 28, 43, 51, -1, -1, -1, -1, -1, -1}, 51},
      {10, {19, 28, 43, 51, 71, -1, -1, -1, -1, -1}, 71},
      {3, {19, 28, 43, 51, 71, -1, -1, -1, -1, -1}, 71},
      {4, {19, 28, 43, 51, 71, 88, 95, -1, -1, -1}, 95},
  };
  Game g;
  for (size_t i = 0; i < steps.size(); ++i) {
    g.ball(steps[i].pins);
    EXPECT_EQ(g.rt, steps[i].running) << "after ball " << i + 1;
    EXPECT_EQ(g.total, steps[i].total) << "after ball " << i + 1;
  }
}

TEST(FrameScoring, BallsAndMarksOfAFrame) {
  Game g;
  g.ball(0);
  g.ball(10);  // 0 then 10 is a spare
  EXPECT_EQ(g.r1[0], 0);
  EXPECT_EQ(g.r2[0], 10);
  EXPECT_TRUE(g.spare);
  EXPECT_EQ(g.rt[0], -1);
  g.ball(10);  // a strike pays the spare first
  EXPECT_FALSE(g.spare);
  EXPECT_TRUE(g.strike);
  EXPECT_EQ(g.rt[0], 20);
  EXPECT_EQ(g.r2[1], -1);  // a strike frame's second ball stays not bowled
  EXPECT_EQ(g.pins_down, 0);
  EXPECT_TRUE(g.first);
}

}  // namespace
}  // namespace pf::bowling

// One player's scorecard on the real lane: pins knocked into the pit, each ball ended as a throw
// ends it, the card read back from the screen labels after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lane_run.hpp"
#include "lane_script.hpp"

namespace pf::test {
namespace {

// A frame as bowled and as the card must show it once the game is over.
struct Frame {
  int first, second;
  std::string box1, box2, total;  // the total "" for a tenth frame strike or spare
};

bool open_frame(const Frame& f) {
  return f.first != 10 && f.first + f.second != 10;
}

// Plays the frames with a dump after each ("frame_N.json") and checks the card at every dump: the
// frames bowled show their balls, a frame's total shows once it is settled (an open frame at once,
// a strike or spare after the next frame) and never changes, frames to come are blank.
void play_and_check_card(LaneRun& run, LaneScript script, const std::vector<Frame>& game) {
  for (size_t f = 0; f < game.size(); ++f)
    script.frame(game[f].first, game[f].second).dump("frame_" + std::to_string(f + 1) + ".json");
  const ProgramExit e = run.run(script.text());
  ASSERT_TRUE(e.exited && e.status == 0) << run.errors;

  std::vector<std::string> first_ball_lines;
  for (size_t k = 1; k <= game.size(); ++k) {
    SCOPED_TRACE("after frame " + std::to_string(k));
    const LaneDump d = run.dump("frame_" + std::to_string(k) + ".json");
    ASSERT_TRUE(d.ok());
    std::string shown_total = "0";
    for (size_t j = 1; j <= 10; ++j) {
      const Frame& f = game[j - 1];
      const auto boxes = d.frame(static_cast<int>(j));
      if (j > k) {
        EXPECT_EQ(boxes, (std::array<std::string, 3>{"", "", ""})) << "frame " << j;
        continue;
      }
      EXPECT_EQ(boxes[0], f.box1) << "frame " << j;
      EXPECT_EQ(boxes[1], f.box2) << "frame " << j;
      const bool settled = j < k || open_frame(f);
      EXPECT_EQ(boxes[2], settled ? f.total : "") << "frame " << j;
      if (settled && !f.total.empty()) shown_total = f.total;
    }
    // The running total under the card is the last settled frame's.
    EXPECT_EQ(d.label("UI/text_total_"), shown_total);
    for (const auto& l : d.log_lines("first_player_Rounds_p1start = ")) first_ball_lines.push_back(l);
    EXPECT_EQ(d.active("UI/window_gameover_single_player"), k == 10);
  }
  // One first ball scored in each frame, in order.
  std::vector<std::string> expected;
  for (int f = 0; f < 10; ++f) expected.push_back("first_player_Rounds_p1start = " + std::to_string(f));
  EXPECT_EQ(first_ball_lines, expected);
}

TEST(LaneScoring, TheWorkedExampleFrameByFrame) {
  const std::vector<Frame> game = {
      {10, 0, "X", " ", "19"}, {7, 2, "7", "2", "28"},  {6, 4, "6", "/", "43"}, {5, 3, "5", "3", "51"},
      {10, 0, "X", " ", "71"}, {10, 0, "X", " ", "88"}, {3, 4, "3", "4", "95"}, {0, 10, "0", "/", "114"},
      {9, 0, "9", "0", "123"}, {10, 0, "X", " ", ""},
  };
  LaneRun run;
  play_and_check_card(run, LaneScript(), game);
  const LaneDump end = run.dump("frame_10.json");
  EXPECT_EQ(end.label("UI/text_total_"), "123");
  EXPECT_EQ(end.label("UI/window_gameover_single_player/text_single_player_uscore"), "123");
  EXPECT_EQ(end.time_scale(), 0.0f);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE("after frame " + std::to_string(k));
    const LaneDump d = run.dump("frame_" + std::to_string(k) + ".json");
    // Never a third strike in a row here: a strike shows the strike banner, never the turkey.
    const Frame& f = game[static_cast<size_t>(k - 1)];
    if (f.first == 10) {
      EXPECT_TRUE(d.active("UI/banner_strike"));
    }
    if (f.box2 == "/") {
      EXPECT_TRUE(d.active("UI/banner_spare"));
    }
    EXPECT_FALSE(d.active("UI/banner_turkey"));
    // With the sound setting absent nothing is heard, whatever happened.
    EXPECT_TRUE(d.sounds().empty());
  }
}

TEST(LaneScoring, TenStrikesScore180WithTheTurkeyFromTheThirdStrike) {
  LaneScript script;
  script.line("set int sound 1");
  // Each strike is looked at while its banner shows, and the next waits for the banner to end.
  for (int k = 1; k <= 10; ++k)
    script.knock(10).dump("strike_" + std::to_string(k) + ".json").end_ball().wait(1.8);
  script.dump("end.json");
  LaneRun run;
  ASSERT_TRUE(run.run(script.text()).status == 0) << run.errors;

  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE("strike " + std::to_string(k));
    const LaneDump d = run.dump("strike_" + std::to_string(k) + ".json");
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.active("UI/banner_strike"), k < 3);
    EXPECT_EQ(d.active("UI/banner_turkey"), k >= 3);
    EXPECT_FALSE(d.active("UI/banner_spare"));
    const auto sounds = d.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "strike"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "pin_fall"), 1);
  }
  const LaneDump end = run.dump("end.json");
  for (int f = 1; f <= 9; ++f)
    EXPECT_EQ(end.frame(f), (std::array<std::string, 3>{"X", " ", std::to_string(20 * f)})) << f;
  EXPECT_EQ(end.frame(10), (std::array<std::string, 3>{"X", " ", ""}));
  EXPECT_EQ(end.label("UI/text_total_"), "180");
  EXPECT_EQ(end.label("UI/window_gameover_single_player/text_single_player_uscore"), "180");
  const auto sounds = end.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "game_over"), 1);
}

TEST(LaneScoring, TenNineSparesScore171) {
  LaneScript script;
  script.line("set int sound 2");  // only 1 means sound on
  script.ball(9).knock(1).dump("spare.json").end_ball().wait(0.1);
  for (int f = 2; f <= 10; ++f) script.frame(9, 1);
  script.dump("end.json");
  LaneRun run;
  ASSERT_TRUE(run.run(script.text()).status == 0) << run.errors;

  const LaneDump spare = run.dump("spare.json");
  EXPECT_TRUE(spare.active("UI/banner_spare"));
  EXPECT_FALSE(spare.active("UI/banner_strike"));
  EXPECT_FALSE(spare.active("UI/banner_turkey"));
  const LaneDump end = run.dump("end.json");
  for (int f = 1; f <= 9; ++f)
    EXPECT_EQ(end.frame(f), (std::array<std::string, 3>{"9", "/", std::to_string(19 * f)})) << f;
  EXPECT_EQ(end.frame(10), (std::array<std::string, 3>{"9", "/", ""}));
  EXPECT_EQ(end.label("UI/text_total_"), "171");
  EXPECT_TRUE(spare.sounds().empty());
  EXPECT_TRUE(end.sounds().empty());
}

}  // namespace
}  // namespace pf::test

// The end of a game on the real lane: the game-over windows, the frozen lane, and the stored best
// score, which only a beaten single-player best changes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lane_run.hpp"
#include "lane_script.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

constexpr const char* kSingleWindow = "UI/window_gameover_single_player";
constexpr const char* kDoubleWindow = "UI/window_gameover_double_player";

// A script that stores a best score (when given) before the game.
LaneScript with_best(std::optional<int> best) {
  LaneScript s;
  if (best) s.line("set int bestscore " + std::to_string(*best));
  return s;
}

TEST(LaneGameOver, TheSinglePlayerWindowShowsTheTotalAndTheBestStoredOnlyWhenBeaten) {
  struct Case {
    std::optional<int> stored;  // before the game, which scores 90
    int best_after;
  };
  const Case table[] = {{std::nullopt, 90}, {89, 90}, {90, 90}, {91, 91}};
  for (const Case& c : table) {
    SCOPED_TRACE(c.stored ? "stored " + std::to_string(*c.stored) : "nothing stored");
    LaneScript s = with_best(c.stored);
    s.frames(9, 9, 0).dump("ninth.json").frame(9, 0).dump("end.json");
    // A ball ended after the game is not scored.
    s.ball(3).dump("after.json");
    LaneRun run;
    ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;

    const LaneDump ninth = run.dump("ninth.json");
    EXPECT_FALSE(ninth.active(kSingleWindow));
    EXPECT_TRUE(ninth.active("UI/pause_btn"));
    EXPECT_EQ(ninth.time_scale(), 1.0f);
    EXPECT_EQ(ninth.setting("bestscore"), c.stored ? json(*c.stored) : json(nullptr));
    const LaneDump end = run.dump("end.json");
    EXPECT_TRUE(end.active(kSingleWindow));
    EXPECT_FALSE(end.active(kDoubleWindow));
    EXPECT_FALSE(end.active("UI/pause_btn"));
    EXPECT_EQ(end.time_scale(), 0.0f);
    EXPECT_EQ(end.label(std::string(kSingleWindow) + "/text_single_player_uscore"), "90");
    EXPECT_EQ(end.label(std::string(kSingleWindow) + "/text_single_player_bscore"),
              std::to_string(c.best_after));
    EXPECT_EQ(end.setting("bestscore"), c.best_after);
    EXPECT_EQ(end.log_lines("game over").size(), 1u);
    const LaneDump after = run.dump("after.json");
    EXPECT_TRUE(after.log_lines("first_player_Rounds_p1start").empty());
    EXPECT_EQ(after.label("UI/text_total_"), "90");
    EXPECT_EQ(after.frame(10), (std::array<std::string, 3>{"9", "0", "90"}));
  }
}

TEST(LaneGameOver, ATwoPlayerGameNeverStoresABestScore) {
  for (const std::optional<int> stored : {std::optional<int>(), std::optional<int>(5)}) {
    SCOPED_TRACE(stored ? "stored 5" : "nothing stored");
    LaneScript s = with_best(stored);
    s.frame_pause = 1.2;
    s.line("set class set_socre.play_status Double_player");
    // Player 1 scores 10, player 2 scores 9 and ends the game with a tenth-frame strike.
    for (int f = 1; f <= 9; ++f) s.frame(1, 0).frame(0, 1);
    s.frame(1, 0).frame(10).dump("end.json");
    LaneRun run;
    ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;

    const LaneDump end = run.dump("end.json");
    EXPECT_TRUE(end.active(kDoubleWindow));
    EXPECT_FALSE(end.active(kSingleWindow));
    EXPECT_EQ(end.label(std::string(kDoubleWindow) + "/text_double_player_p1score"), "10");
    EXPECT_EQ(end.label(std::string(kDoubleWindow) + "/text_double_player_p2score"), "9");
    EXPECT_EQ(end.time_scale(), 0.0f);
    EXPECT_EQ(end.setting("bestscore"), stored ? json(*stored) : json(nullptr));
  }
}

}  // namespace
}  // namespace pf::test

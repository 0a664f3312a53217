// A whole timed game played through the real program: the intro, ten real baskets in stage 1
// (exactly its target of 30), its time-out and the stage-complete screen, stage 2 run out below
// its target, the game-over screen with a typed name, and the name in the main menu's high-score
// panel beside the best bowling score. Then a bowling game on the lane can still be bowled.
#include <gtest/gtest.h>

#include <string>

#include "lane_run.hpp"
#include "lane_script.hpp"
#include "timed_script.hpp"

namespace pf::test {
namespace {

using namespace timed;


TEST(TimedGame, FromTheIntroToTheHighScorePanel) {
  LaneRun run("Basket");
  std::string script = "set int sound 1\nwait 1\ndump intro.json\n" + click(kButton2);
  for (int i = 0; i < 10; ++i) script += basket();
  script += "dump ten.json\n";
  // The rest of stage 1 runs out: exactly on target, the stage is passed.
  script += "wait 45\ndump complete.json\n" + click(kButton2) + "dump stage2.json\n";
  script += "wait 51\ndump over.json\n" + click(kNameField) +
            "key down Backspace\nframes 1\nkey up Backspace\nframes 1\n"
            "key down Backspace\nframes 1\nkey up Backspace\nframes 1\n"
            "key down Backspace\nframes 1\nkey up Backspace\nframes 1\n"
            "key down Backspace\nframes 1\nkey up Backspace\nframes 1\n"
            "key down Backspace\nframes 1\nkey up Backspace\nframes 1\n"
            "key down Backspace\nframes 1\nkey up Backspace\nframes 1\n"
            "text \"Ann\"\nframes 2\n" +
            click(kButton3) + "frames 3\ndump menu.json\n";
  script += "pointer down @scores\nframes 2\npointer up @scores\nframes 3\ndump panel.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;

  EXPECT_EQ(run.dump("intro.json").class_value("GUI_GamePlay.whichShowMenu"), 3);
  const LaneDump ten = run.dump("ten.json");
  EXPECT_EQ(ten.class_value("TimeController.curScore"), 30);
  EXPECT_EQ(ten.label("HUD/bar/score"), "SCORE 30");
  const LaneDump complete = run.dump("complete.json");
  EXPECT_EQ(complete.class_value("GUI_GamePlay.whichShowMenu"), 4);
  const LaneDump stage2 = run.dump("stage2.json");
  EXPECT_EQ(stage2.class_value("TimeController.curStage"), 2);
  EXPECT_EQ(stage2.label("HUD/bar/stage"), "STAGE 2 \xC2\xB7 TARGET 60");
  const LaneDump over = run.dump("over.json");
  EXPECT_EQ(over.class_value("GUI_GamePlay.whichShowMenu"), 2);
  EXPECT_EQ(over.class_value("TimeController.curScore"), 30);
  const LaneDump menu = run.dump("menu.json");
  EXPECT_EQ(menu.gui_presses(), std::vector<std::string>{"mainmenu"});
  EXPECT_EQ(menu.loads(), std::vector<std::string>{"MAIN_menu"});
  EXPECT_EQ(menu.class_value("TimeController.gameRunning"), true) << "play is live again";
  const LaneDump panel = run.dump("panel.json");
  EXPECT_TRUE(panel.active("ScorePanel"));
  const nlohmann::json* table = panel.object("ScorePanel");
  ASSERT_NE(table, nullptr);
  std::string shown;
  for (const auto& c : (*table)["components"])
    if (c["type"] == "highScores") shown = c["fields"]["highScoresString"].get<std::string>();
  EXPECT_TRUE(shown.starts_with("Ann|30\nPlayer|0\n")) << shown;
  EXPECT_EQ(panel.log_lines("high ").back(), "high 10");
}

TEST(TimedGame, AfterATimedGameTheLaneCanBeBowled) {
  LaneRun run("Basket");
  const std::string script = start_play() + "set class TimeController.gameTime 0.2\nwait 0.5\n" + click(kButton3) +
                             "frames 3\nload GamePlay\nframes 3\nwait 1\n" + kThrow + "wait 1\ndump bowled.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump bowled = run.dump("bowled.json");
  EXPECT_EQ(bowled.class_value("TimeController.gameRunning"), true);
  EXPECT_GT(bowled.position("bowlingBall").z, 60.0f) << "the ball is on its way down the lane";
}

}  // namespace
}  // namespace pf::test

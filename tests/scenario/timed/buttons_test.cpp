// The timed mode's image buttons and its way in: the pause button opens the pause screen, quit
// ends the program, and the player screen's third button loads the timed game.
#include <gtest/gtest.h>

#include <string>

#include "lane_run.hpp"
#include "timed_script.hpp"

namespace pf::test {
namespace {

using namespace timed;

TEST(TimedButtons, ThePauseButtonOpensThePauseScreenOnce) {
  LaneRun run("Basket");
  const std::string script = start_play() + "wait 1\n" + click("@pause") + "dump paused.json\n" + click("@pause") +
                             "dump again.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump paused = run.dump("paused.json");
  EXPECT_TRUE(paused.active("Overlay"));
  EXPECT_EQ(paused.class_value("GUI_GamePlay.whichShowMenu"), 1);
  EXPECT_EQ(paused.class_value("TimeController.gameRunning"), false);
  EXPECT_FALSE(paused.active("HUD/bar"));
  // While the window is shown a release on the button does nothing more.
  const LaneDump again = run.dump("again.json");
  EXPECT_EQ(again.class_value("GUI_GamePlay.whichShowMenu"), 1);
}

TEST(TimedButtons, QuitEndsTheProgram) {
  LaneRun run("Basket");
  const std::string script = start_play() + "dump before.json\n" + click("@quit") + "wait 1\ndump after.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  EXPECT_TRUE(run.dump("before.json").ok());
  EXPECT_FALSE(run.dump("after.json").ok()) << "the run ended at the quit";
}

TEST(TimedButtons, ThePlayerScreensThirdButtonLoadsTheTimedGame) {
  LaneRun run("Select_player_mode");
  const std::string script = "frames 3\ndump screen.json\n" + click("@timed_mode") + "frames 3\ndump loaded.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  EXPECT_TRUE(run.dump("screen.json").active("timed_mode"));
  const LaneDump loaded = run.dump("loaded.json");
  EXPECT_EQ(loaded.loads(), std::vector<std::string>{"Basket"});
  EXPECT_EQ(loaded.class_value("GUI_GamePlay.whichShowMenu"), 3);
  EXPECT_EQ(loaded.class_value("TimeController.curStage"), 1);
}

}  // namespace
}  // namespace pf::test

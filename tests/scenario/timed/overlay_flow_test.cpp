// The overlay's screens driven by their buttons on the real "Basket" scene: the pause screen, the
// game-over screen's name entry and submission, and the scenes each button leaves for.
#include <gtest/gtest.h>

#include <string>

#include "lane_run.hpp"
#include "timed_script.hpp"

namespace pf::test {
namespace {

using nlohmann::json;
using namespace timed;

// Play until the time runs out below the target: the game-over screen.
std::string to_game_over() { return start_play() + "set class TimeController.gameTime 0.2\nwait 0.5\n"; }

// Two seconds pass behind the intro, yet gameTime stays above 59.9: the clock starts with the
// button. The same kButton2 point means resume here and retry on the pause and game-over screens.
TEST(Overlay, TheIntroHoldsTheClockUntilItsButton) {
  LaneRun run("Basket");
  ASSERT_EQ(run.run("wait 2\ndump intro.json\n" + click(kButton2) + "wait 0.5\ndump play.json\n").status, 0) << run.errors;
  const LaneDump intro = run.dump("intro.json");
  EXPECT_TRUE(intro.active("Overlay"));
  EXPECT_FALSE(intro.active("HUD/bar")) << "the heads-up display hides behind the overlay";
  EXPECT_EQ(intro.class_value("GUI_GamePlay.whichShowMenu"), 3);
  EXPECT_EQ(intro.class_value("TimeController.gameRunning"), false);
  EXPECT_GT(intro.class_value("TimeController.gameTime").get<float>(), 59.9f);
  const LaneDump play = run.dump("play.json");
  // A dump lists the presses and sounds since the dump before it, so a script dumps once ahead of
  // the click under test to leave that click alone in the next list.
  EXPECT_EQ(play.gui_presses(), std::vector<std::string>{"resume"});
  EXPECT_FALSE(play.active("Overlay"));
  EXPECT_EQ(play.class_value("GUI_GamePlay.whichShowMenu"), 0);
  // The wait of 0.5 s leaves about 59.5; the tolerance of 0.1 covers the two frames click() runs
  // after the release.
  EXPECT_NEAR(play.class_value("TimeController.gameTime").get<float>(), 59.5f, 0.1f);
  EXPECT_TRUE(play.active("HUD/bar"));
  EXPECT_EQ(play.label("HUD/bar/time_left"), "60");
  EXPECT_EQ(play.label("HUD/bar/score"), "SCORE 0");
  // \xC2\xB7 is the middle dot in UTF-8. A hex escape takes in as many hex digits as follow it, so
  // the space after \xB7 is what ends it here.
  EXPECT_EQ(play.label("HUD/bar/stage"), "STAGE 1 \xC2\xB7 TARGET 30");
}

TEST(Overlay, TheGameOverScreenTakesANameOfTenCharactersAndSubmitsItBeforeTheRetry) {
  LaneRun run("Basket");
  std::string script = "set class TimeController.curScore 0\n" + to_game_over() + "dump over.json\n";
  script += click(kNameField);
  // Six Backspaces clear the six letters of "Player". A frame after each edge makes them six
  // separate presses.
  for (int i = 0; i < 6; ++i) script += "key down Backspace\nframes 1\nkey up Backspace\nframes 1\n";
  // The first text has eleven characters, so only the m of Kim is cut; the X then arrives at a
  // field that is already full and must be refused too.
  script += "text \"Ann|Lee/Kim\"\nframes 2\ntext \"X\"\nframes 2\ndump typed.json\n" + click(kButton2) +
            "frames 2\ndump retry.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump over = run.dump("over.json");
  EXPECT_EQ(over.class_value("GUI_GamePlay.whichShowMenu"), 2);
  EXPECT_EQ(over.log_lines("playerName ").back(), "playerName Player");
  // Ten characters at most: "Ann|Lee/Ki" fills the field, the rest is refused.
  EXPECT_EQ(run.dump("typed.json").log_lines("playerName ").back(), "playerName Ann|Lee/Ki");
  const LaneDump retry = run.dump("retry.json");
  EXPECT_EQ(retry.gui_presses(), std::vector<std::string>{"retry"});
  // The timed game starts again, not the bowling lane, and play is live again.
  EXPECT_EQ(retry.loads(), std::vector<std::string>{"Basket"});
  EXPECT_EQ(retry.class_value("GUI_GamePlay.whichShowMenu"), 3);
  EXPECT_EQ(retry.class_value("TimeController.curStage"), 1);
  // The stored name has lost its | and /: a row is name|score, so a | inside the name would split
  // the row in the wrong place. The new 0 goes above the older rows of 0, and the table stays at
  // ten rows.
  EXPECT_EQ(retry.setting("score"),
            "AnnLeeKi|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\n");
}

// The back key released on a phone opens the pause screen.
constexpr const char* kBack = "key down back\nframes 1\nkey up back\nframes 2\n";

// The back key needs the android platform. Stage 2 and score 40 differ from a new game's 1 and 0,
// so a resume that started the game over would show in either value.
TEST(Overlay, ThePauseScreenResumesWithNothingChangedButTheScreenAndTheClock) {
  LaneRun run("Basket");
  run.extra_args = {"--platform", "android"};
  std::string script = start_play() + "set class TimeController.curStage 2\nset class TimeController.curScore 40\n" +
                       "wait 1\n" + kBack + "dump paused.json\nwait 2\ndump held.json\n" + click(kButton1) +
                       "dump resumed.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump paused = run.dump("paused.json");
  EXPECT_TRUE(paused.active("Overlay"));
  EXPECT_EQ(paused.class_value("GUI_GamePlay.whichShowMenu"), 1);
  const LaneDump held = run.dump("held.json");
  // An exact comparison: a single frame of running clock during the two seconds would change the
  // value.
  EXPECT_EQ(held.class_value("TimeController.gameTime"), paused.class_value("TimeController.gameTime"));
  EXPECT_EQ(held.position("basketObject").x, paused.position("basketObject").x);
  const LaneDump resumed = run.dump("resumed.json");
  EXPECT_EQ(resumed.gui_presses(), std::vector<std::string>{"resume"});
  EXPECT_FALSE(resumed.active("Overlay"));
  EXPECT_EQ(resumed.class_value("GUI_GamePlay.whichShowMenu"), 0);
  EXPECT_EQ(resumed.class_value("TimeController.gameRunning"), true);
  EXPECT_EQ(resumed.class_value("TimeController.curStage"), 2);
  EXPECT_EQ(resumed.class_value("TimeController.curScore"), 40);
  EXPECT_TRUE(resumed.loads().empty());
}

TEST(Overlay, TheBackKeyOpensThePauseScreenOnAndroidOnly) {
  for (const char* platform : {"desktop", "ios"}) {
    SCOPED_TRACE(platform);
    LaneRun run("Basket");
    run.extra_args = {"--platform", platform};
    ASSERT_EQ(run.run(start_play() + kBack + "dump after.json\n").status, 0) << run.errors;
    EXPECT_FALSE(run.dump("after.json").active("Overlay"));
  }
}

TEST(Overlay, PauseRetryStartsTheTimedGameAgain) {
  LaneRun run("Basket");
  run.extra_args = {"--platform", "android"};
  // Score 12 gives the reset to 0 something to clear. The dump in the pause screen takes up the
  // intro's "resume" press, which leaves "retry" as the single press in retry.json.
  const std::string script = start_play() + "set class TimeController.curScore 12\nwait 1\n" + kBack + "dump paused.json\n" + click(kButton2) +
                             "frames 2\ndump retry.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump retry = run.dump("retry.json");
  EXPECT_EQ(retry.gui_presses(), std::vector<std::string>{"retry"});
  EXPECT_EQ(retry.loads(), std::vector<std::string>{"Basket"});
  EXPECT_EQ(retry.class_value("TimeController.curScore"), 0);
  EXPECT_EQ(retry.class_value("GUI_GamePlay.whichShowMenu"), 3);
}

// The name logged for the button tells the state before the press: "soundOff" turns sound on and
// "soundOn" turns it off.
TEST(Overlay, TheSoundButtonSwitchesSoundAndMusic) {
  LaneRun run("Basket");
  run.extra_args = {"--platform", "android"};
  const std::string script = "set int sound 0\n" + start_play() + kBack + "dump paused.json\n" + click(kSoundButton) +
                             "dump on.json\n" + click(kSoundButton) + "dump off.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  EXPECT_TRUE(run.dump("paused.json").sounds().empty());
  const LaneDump on = run.dump("on.json");
  EXPECT_EQ(on.setting("sound"), 1);
  EXPECT_EQ(on.sounds(), (std::vector<std::string>{"music_timed", "click"})) << "the music starts, then the click";
  EXPECT_EQ(on.gui_presses(), std::vector<std::string>{"soundOff"});
  const LaneDump off = run.dump("off.json");
  EXPECT_EQ(off.setting("sound"), 0);
  EXPECT_EQ(off.gui_presses(), std::vector<std::string>{"soundOn"});
  // The press that turns sound off makes no click of its own, while the press that turned it on
  // was heard.
  EXPECT_TRUE(off.sounds().empty());
  EXPECT_TRUE(off.active("Overlay")) << "the pause screen stays open";
}

}  // namespace
}  // namespace pf::test

// The stage clock on the real "Basket" scene: pass or loss at time-out against the stage's
// target, the score carried across stages, the basket's motion from stage 2, the last ten
// seconds' ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lane_run.hpp"
#include "timed_script.hpp"

namespace pf::test {
namespace {

using nlohmann::json;
using namespace timed;

// The same x that basket() in timed_script.cpp launches at; if the basket moves in the scene, both
// numbers must follow.
constexpr float kBasketStartX = 0.1837782f;

// Counts exact matches and returns int, so the result compares with a plain literal without mixing
// signed and unsigned.
int count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// The target is 30 times the stage for the three stages tried: 30 of 30 passes and 29 loses, 90 of
// 90 passes and 89 loses, and 75 clears the 60 of stage 2. Reaching the target is enough; it need
// not be exceeded.
TEST(StageClock, AnEqualScorePassesAndOnePointLessLoses) {
  struct Case {
    int stage, score;
    int screen;  // 4 stage complete, 2 game over
    const char* sound;
  };
  const Case table[] = {{1, 30, 4, "stage_passed"}, {1, 29, 2, "stage_lost"}, {3, 90, 4, "stage_passed"},
                        {3, 89, 2, "stage_lost"},   {2, 75, 4, "stage_passed"}};
  for (const Case& c : table) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + ", score " + std::to_string(c.score));
    LaneRun run("Basket");
    // With 0.5 s on the clock, 0.4 s leaves about 0.1 s and play is still on; 0.2 s more goes past
    // zero. The dump of before.json also takes up the earlier sounds, so after.json holds those
    // around the time-out.
    const std::string script = "set int sound 1\n" + start_play() + "set class TimeController.curStage " +
                               std::to_string(c.stage) + "\nset class TimeController.curScore " +
                               std::to_string(c.score) + "\nset class TimeController.gameTime 0.5\nwait 0.4\n" +
                               "dump before.json\nwait 0.2\ndump after.json\nwait 1\ndump later.json\n";
    ASSERT_EQ(run.run(script).status, 0) << run.errors;
    const LaneDump before = run.dump("before.json");
    EXPECT_FALSE(before.active("Overlay"));
    EXPECT_EQ(before.class_value("TimeController.gameRunning"), true);
    const LaneDump after = run.dump("after.json");
    EXPECT_TRUE(after.active("Overlay"));
    EXPECT_EQ(after.class_value("GUI_GamePlay.whichShowMenu"), c.screen);
    EXPECT_EQ(after.class_value("TimeController.gameRunning"), false);
    EXPECT_EQ(count(after.sounds(), c.sound), 1);
    // The time-out acts once: the open overlay holds the clock.
    const LaneDump later = run.dump("later.json");
    EXPECT_TRUE(later.sounds().empty());
    EXPECT_EQ(later.class_value("TimeController.curScore"), c.score);
  }
}

TEST(StageClock, TheScoreCarriesOverIntoTheNextStage) {
  // 72 points after stage 2 need only 18 more in stage 3 to reach its target of 90.
  LaneRun run("Basket");
  // 72 passes stage 2, whose target is 60. stage3.json is dumped two frames after the release,
  // which is why the clock may already be a little under 40.
  const std::string script = start_play() +
                             "set class TimeController.curStage 2\nset class TimeController.curScore 72\n"
                             "set class TimeController.gameTime 0.3\nwait 0.5\ndump complete.json\n" +
                             click(kButton2) + "dump stage3.json\nset class TimeController.curScore 90\n"
                             "set class TimeController.gameTime 0.3\nwait 0.5\ndump passed.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  EXPECT_EQ(run.dump("complete.json").class_value("GUI_GamePlay.whichShowMenu"), 4);
  const LaneDump stage3 = run.dump("stage3.json");
  EXPECT_EQ(stage3.class_value("TimeController.curStage"), 3);
  EXPECT_EQ(stage3.class_value("TimeController.curScore"), 72);
  EXPECT_FALSE(stage3.active("Overlay"));
  EXPECT_GT(stage3.class_value("TimeController.gameTime").get<float>(), 39.9f);  // stage 3 allows 40 s
  EXPECT_LE(stage3.class_value("TimeController.gameTime").get<float>(), 40.0f);
  EXPECT_EQ(run.dump("passed.json").class_value("GUI_GamePlay.whichShowMenu"), 4);
}

TEST(StageClock, TheBasketStandsInStageOneAndRunsFromEightSecondsIntoStageTwo) {
  LaneRun run("Basket");
  // Twelve seconds in stage 1 go beyond the eight after which stage 2 starts the basket, so the
  // standstill comes from the stage and not from too short a wait.
  const std::string script = start_play() + "wait 12\ndump stage1.json\nset class TimeController.curScore 30\n" +
                             "set class TimeController.gameTime 0.1\nwait 0.2\n" + click(kButton2) +
                             "wait 7.8\ndump early.json\nwait 1.2\ndump moving.json\nwait 3\ndump back.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  EXPECT_FLOAT_EQ(run.dump("stage1.json").position("basketObject").x, kBasketStartX);
  const LaneDump early = run.dump("early.json");
  EXPECT_EQ(early.class_value("TimeController.curStage"), 2);
  EXPECT_FLOAT_EQ(early.position("basketObject").x, kBasketStartX);
  // About a second of motion at 2 units a second, along x only.
  const Vec3 moving = run.dump("moving.json").position("basketObject");
  // The tolerance of 0.2 units is a tenth of a second of motion, room for the frames around the
  // click.
  EXPECT_NEAR(moving.x, kBasketStartX + 2.0f, 0.2f);
  EXPECT_FLOAT_EQ(moving.y, 27.0f);
  EXPECT_FLOAT_EQ(moving.z, 38.9f);
  // It turned at 3.6 and is heading back.
  const float back = run.dump("back.json").position("basketObject").x;
  // After about 4 s of motion the basket has covered some 8 units: 3.4 from its start to the turn
  // at 3.6, then about 4.6 back, which puts it near x = -1, between the two limits.
  EXPECT_LT(back, 3.0f);
  EXPECT_GT(back, -2.2f);
}

TEST(StageClock, TenTicksInTheLastTenSeconds) {
  LaneRun run("Basket");
  // 12 s less 1.5 s is 10.5 s, still before the first tick; the next 11 s run through the ten
  // ticks and past zero. No points were scored, so the loss sound follows.
  const std::string script = "set int sound 1\n" + start_play() +
                             "set class TimeController.gameTime 12\nwait 1.5\ndump quiet.json\nwait 11\ndump end.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  EXPECT_EQ(count(run.dump("quiet.json").sounds(), "clock_tick"), 0);
  const LaneDump end = run.dump("end.json");
  EXPECT_EQ(count(end.sounds(), "clock_tick"), 10);
  EXPECT_EQ(count(end.sounds(), "stage_lost"), 1);
}

TEST(StageClock, WithSoundOffTheModeIsSilent) {
  LaneRun run("Basket");
  const std::string script = "set int sound 0\n" + start_play() +
                             "set class TimeController.gameTime 10.5\nwait 11\ndump end.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump end = run.dump("end.json");
  // The game-over screen shows that the last ten seconds and the loss were reached, so the empty
  // list below means silence and not a run cut short.
  EXPECT_EQ(end.class_value("GUI_GamePlay.whichShowMenu"), 2);
  EXPECT_TRUE(end.sounds().empty());
}

}  // namespace
}  // namespace pf::test

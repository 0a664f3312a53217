// The timed mode's stage rules: each stage's allowed time and target, and the combo test.
#include <gtest/gtest.h>

#include "engine/core/class_value.hpp"
#include "engine/core/engine.hpp"
#include "state/class_values.hpp"
#include "timed/GUI_GamePlay.hpp"
#include "timed/TimeController.hpp"

namespace pf {
namespace {

TEST(StageRules, AllowedTimeAndTargetByStage) {
  struct Case {
    int32_t stage, seconds, target;
  };
  // From stage 1 on the target is 30 times the stage, so stage 12 asks for 360. The time falls by
  // 10 seconds a stage from 60 and stays at 20 from stage 5. Stages below 1 give 0 for both.
  const Case table[] = {{-3, 0, 0}, {0, 0, 0},   {1, 60, 30}, {2, 50, 60},   {3, 40, 90},
                        {4, 30, 120}, {5, 20, 150}, {6, 20, 180}, {12, 20, 360}};
  for (const Case& c : table) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    EXPECT_EQ(GUI_GamePlay::AllowedTime(c.stage), c.seconds);
    EXPECT_EQ(TimeController::targetScore(c.stage), c.target);
  }
}

class Combo : public ::testing::Test {
 protected:
  // Reset before and after, since the clock and scores are shared state that would carry over into
  // other tests.
  void SetUp() override { ClassValueBase::reset_all(); }
  void TearDown() override { ClassValueBase::reset_all(); }
  // Declared before the engine, which is built on it, so it is also destroyed after it.
  TypeRegistry types;
  Engine engine{types};
};

TEST_F(Combo, TwoBasketsWithinSixSecondsOfStageTimeAreACombo) {
  namespace tc = state::TimeController;
  struct Case {
    const char* what;
    float window_opened, now;  // the clock when the window opened, and now
    int32_t score_then, score_now;
    bool combo, window_moves;
  };
  // The clock counts down, so 40 to 37 is 3 seconds gone. A rise from 3 to 9 is two baskets and
  // makes a combo; 3 to 6 does not, and leaves the window open. At exactly 6 seconds, or with no
  // time gone, the window restarts at the present clock and score.
  const Case table[] = {
      {"two baskets in 3 s", 40, 37, 3, 9, true, false},
      {"one basket in 3 s", 40, 37, 3, 6, false, false},
      {"two baskets, but 6 s on", 40, 34, 3, 9, false, true},
      {"no time gone", 40, 40, 3, 9, false, true},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    tc::curtime = c.window_opened;
    tc::gameTime = c.now;
    tc::lastScore = c.score_then;
    tc::curScore = c.score_now;
    EXPECT_EQ(TimeController::isCombo(engine), c.combo);
    EXPECT_EQ(tc::curtime.get(), c.window_moves ? c.now : c.window_opened);
    EXPECT_EQ(tc::lastScore.get(), c.window_moves ? c.score_now : c.score_then);
  }
  // The log gathers the lines of all cases; the first three belong to the first case.
  const auto lines = engine.log().take();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "is duration:3");
  EXPECT_EQ(lines[1].text, "is curScore:9 lastScore:3");
  EXPECT_EQ(lines[2].text, "is result:True");
}

}  // namespace
}  // namespace pf

// The ball picker: a tap on a displayed ball lights that ball alone, spins it fast and the others
// slowly, and stores its number, which the next lane gives its ball.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "lane_run.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

const std::string kPicker = PINFALL_SOURCE_DIR "/tests/fixtures/lane/ball_picker.json";

std::string tap(const std::string& object) { return "pointer down @" + object + "\nframes 1\npointer up @" + object + "\nframes 1\n"; }

// The three balls' lights and turning speeds.
void expect_pick(const LaneDump& d, int picked) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("ball " + std::to_string(i));
    const std::string n = std::to_string(i);
    EXPECT_EQ(d.active("Light" + n), i == picked);
    EXPECT_EQ(d.field("Ball" + n, "Rotate", "speed"), i == picked ? 200 : 10);
  }
}

TEST(BallPicker, APickLightsThatBallAloneSpinsItFastAndTheNextLaneRollsIt) {
  LaneRun run(kPicker);
  const std::string script = "frames 1\n" + tap("Ball1") + "dump pick.json\n" + tap("Ball1") + "dump again.json\n" +
                             "load GamePlay\nframes 2\ndump lane.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump pick = run.dump("pick.json");
  expect_pick(pick, 1);
  EXPECT_EQ(pick.setting("Ballm"), 1);
  EXPECT_EQ(pick.log_lines("hit.collider.tag ").size(), 1u);
  EXPECT_EQ(pick.log_lines("hit.collider.tag ").front(), "hit.collider.tag 0");
  EXPECT_EQ(pick.log_lines("levelno").size(), 1u);
  const LaneDump again = run.dump("again.json");  // the same pick twice: the same state
  expect_pick(again, 1);
  EXPECT_EQ(again.setting("Ballm"), 1);
  EXPECT_EQ(run.dump("lane.json").field("bowlingBall", "MeshRenderer", "material"), "ball_1");
}

TEST(BallPicker, AnotherPickMovesTheLightAndTheSpin) {
  LaneRun run(kPicker);
  ASSERT_EQ(run.run("frames 1\n" + tap("Ball0") + tap("Ball2") + "dump d.json\n").status, 0) << run.errors;
  const LaneDump d = run.dump("d.json");
  expect_pick(d, 2);
  EXPECT_EQ(d.setting("Ballm"), 2);
}

TEST(BallPicker, ThePickerOpensOnTheStoredBall) {
  LaneRun run(kPicker);
  ASSERT_EQ(run.run("set int Ballm 2\nload " + kPicker + "\nframes 2\ndump d.json\n").status, 0) << run.errors;
  const LaneDump d = run.dump("d.json");
  expect_pick(d, 2);
  EXPECT_TRUE(d.log_lines("levelno").empty()) << "opening is not a pick";
}

// The turn of each ball after one second, from its start at 0 degrees.
float turned(const LaneDump& d, const std::string& ball) {
  const json* o = d.object(ball);
  return o ? (*o)["rotation"][1].get<float>() : -1.0f;
}

TEST(BallPicker, BallsTurnAtTheirSpeedInDegreesPerSecondAtAnyFrameRate) {
  for (const char* dt : {"0.01", "0.0166667", "0.05", "0.1"}) {
    SCOPED_TRACE(dt);
    const float frame = std::stof(dt);
    LaneRun run(kPicker);
    const std::string script = run.folder().string() + "/turn.txt";
    // On a first run ball 0 is the one chosen: one second of it at 200 and the others at 10, then
    // ball 1 picked and one more second.
    std::ofstream(script) << "wait 1\ndump " << run.folder().string() << "/one.json\n"
                          << tap("Ball1") << "wait 1\ndump " << run.folder().string() << "/two.json\n";
    ASSERT_EQ(run.run_program({"--scene", kPicker, "--frame-dt", dt, "--script", script}, std::chrono::minutes(1)).status,
              0)
        << run.errors;
    const LaneDump one = run.dump("one.json");
    EXPECT_NEAR(turned(one, "Ball0"), 200.0f, 200.0f * frame + 0.5f);
    EXPECT_NEAR(turned(one, "Ball1"), 10.0f, 10.0f * frame + 0.5f);
    EXPECT_NEAR(turned(one, "Ball2"), 10.0f, 10.0f * frame + 0.5f);
    // The two frames of the tap turn at the old speeds.
    const LaneDump two = run.dump("two.json");
    EXPECT_NEAR(turned(two, "Ball0"), 210.0f, 3 * 200.0f * frame + 0.5f);
    EXPECT_NEAR(turned(two, "Ball1"), 210.0f, 3 * 200.0f * frame + 0.5f);
    EXPECT_NEAR(turned(two, "Ball2"), 20.0f, 3 * 10.0f * frame + 0.5f);
  }
}

}  // namespace
}  // namespace pf::test

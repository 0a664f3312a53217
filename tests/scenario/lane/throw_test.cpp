// Real throws on the lane through the pointer: press the ball, swipe, let go. Four seconds after a
// throw the ball and the camera are back and exactly one ball is scored; while that reset is
// pending the ball cannot be thrown again.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "lane_run.hpp"
#include "lane_script.hpp"

namespace fs = std::filesystem;

namespace pf::test {
namespace {

using nlohmann::json;

const Vec3 kBallReset{0.1837782f, 7.914799f, 14.86812f};
const Vec3 kCameraReset{2.483471f, 35.48146f, -24.60332f};

::testing::AssertionResult near(const Vec3& a, const Vec3& b) {
  if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                       << ", " << b.y << ", " << b.z << ")";
}

// Pin icons that are out: the pins counted down in this rack.
int icons_out(const LaneDump& d) {
  int n = 0;
  for (int i = 1; i <= 10; ++i) n += d.active("UI/PinIcons/pin_icon_" + std::to_string(i)) ? 0 : 1;
  return n;
}

// The ball and camera are back where a ball starts, and the card shows the first ball's count.
void expect_reset_and_scored(const LaneDump& d) {
  EXPECT_TRUE(near(d.position("bowlingBall"), kBallReset));
  EXPECT_TRUE(near(d.position("Main Camera"), kCameraReset));
  const std::string box = d.label("UI/Scorecard/ball1_1");
  if (box == "X") return;  // a strike brings a fresh rack
  const int down = icons_out(d);
  EXPECT_GE(down, 1) << "the ball knocked nothing down";
  EXPECT_EQ(box, std::to_string(down));
  EXPECT_EQ(d.count_named("Bowling_Pin_"), 10 - down);  // the fallen pins have left the lane
}

TEST(LaneThrow, ASwipedThrowKnocksPinsDownAndIsScoredOnceFourSecondsLater) {
  LaneScript s;
  s.line(kThrow).wait(1.5).dump("rolling.json").wait(2.3).dump("before_reset.json");
  s.wait(0.3).dump("after_reset.json");
  LaneRun run;
  ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;

  const LaneDump rolling = run.dump("rolling.json");
  EXPECT_GT(rolling.position("bowlingBall").z, 100.0f);
  EXPECT_GT(rolling.position("Main Camera").z, 0.0f);  // the camera follows the ball
  EXPECT_EQ(rolling.log_lines("is_first_round  = ").size(), 1u);
  const LaneDump before = run.dump("before_reset.json");
  EXPECT_FALSE(near(before.position("bowlingBall"), kBallReset));
  EXPECT_EQ(before.label("UI/Scorecard/ball1_1"), "");
  EXPECT_GE(icons_out(before), 1) << "no pin fell";
  const LaneDump after = run.dump("after_reset.json");
  expect_reset_and_scored(after);
  int scored = 0;
  for (const LaneDump* d : {&rolling, &before, &after})
    scored += static_cast<int>(d->log_lines("first_player_Rounds_p1start").size());
  EXPECT_EQ(scored, 1);
  EXPECT_TRUE(after.log_lines("second_player_Rounds_p1start").empty());
}

TEST(LaneThrow, ABallWhoseResetIsPendingCannotBeThrownAgain) {
  LaneScript s;
  // A second press on the ball the frame after the release, while it is still within reach, and a
  // second swipe; then, after the reset, a real second ball.
  s.line(kThrow).line("frames 1").line("pointer down @bowlingBall").line("frames 1");
  s.line("pointer move @1,6.28,80").line("frames 1").line("pointer up @1,6.28,80");
  s.wait(6).dump("first.json").line(kThrow).wait(4.5).dump("second.json");
  LaneRun run;
  ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;

  const LaneDump first = run.dump("first.json");
  EXPECT_EQ(first.log_lines("is_first_round  = ").size(), 1u);
  EXPECT_EQ(first.log_lines("first_player_Rounds_p1start").size(), 1u);
  EXPECT_TRUE(first.log_lines("second_player_Rounds_p1start").empty());
  expect_reset_and_scored(first);
  const LaneDump second = run.dump("second.json");
  EXPECT_EQ(second.log_lines("is_first_round  = ").size(), 1u);
  const bool strike = first.label("UI/Scorecard/ball1_1") == "X";
  EXPECT_EQ(second.log_lines(strike ? "first_player_Rounds_p1start" : "second_player_Rounds_p1start").size(),
            1u);
}

// The pins of the rack still standing, by number.
std::vector<int> standing(const LaneDump& d) {
  std::vector<int> pins;
  for (int n = 1; n <= 10; ++n)
    if (d.count_named("Bowling_Pin_" + std::to_string(n)) > 0) pins.push_back(n);
  return pins;
}

// A slow phone and a fast desktop see the same ball: physics, the reset's wait and the scoring
// keep one clock at any frame time the game allows.
TEST(LaneThrow, TheSameThrowDownsTheSamePinsAtEveryFrameTime) {
  LaneScript s;
  s.line(kThrow).wait(4.5).dump("scored.json");
  std::vector<int> first_standing;
  std::string first_box;
  for (const char* dt : {"0.016666667", "0.1", "0.05"}) {
    LaneRun run;
    run.extra_args = {"--frame-dt", dt};
    ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;
    const LaneDump d = run.dump("scored.json");
    ASSERT_TRUE(d.ok()) << run.errors;
    expect_reset_and_scored(d);
    const std::string box = d.label("UI/Scorecard/ball1_1");
    if (first_box.empty()) {
      first_box = box;
      first_standing = standing(d);
      continue;
    }
    EXPECT_EQ(box, first_box) << "frame time " << dt;
    EXPECT_EQ(standing(d), first_standing) << "frame time " << dt;
  }
}

// A swipe that bows to one side on its way puts side rotation on the ball, and the dry back end
// turns it into a hook the other way; a straight swipe throws as it always has.
struct HookCase {
  const char* name;
  float bow;   // sideways offset of the swipe's middle, scene units (+x is the bowler's right)
  int curve;   // which way the ball ends up from the straight one: -1 left, 0 the same, +1 right
  friend void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }
};

class LaneHook : public ::testing::TestWithParam<HookCase> {};

std::string swipe_with_bow(float bow) {
  std::ostringstream s;
  s << "pointer down @bowlingBall\nframes 2\npointer move @0.5,6.28,12\nframes 2\n"
    << "pointer move @0.5,6.28,32\nframes 1\n";
  for (int i = 1; i <= 4; ++i) {
    const float t = static_cast<float>(i) / 5;
    s << "pointer move @" << 0.5f + 0.5f * t + bow * std::sin(3.14159265f * t) << ",6.28," << 32 + 48 * t
      << "\nframes 1\n";
  }
  s << "pointer move @1,6.28,80\nframes 1\npointer up @1,6.28,80\n";
  return s.str();
}

TEST_P(LaneHook, ACurvedSwipeHooksTheBallTheOtherWay) {
  const HookCase& c = GetParam();
  LaneScript straight, curved;
  straight.line(swipe_with_bow(0)).wait(1.9).dump("near_pins.json");
  curved.line(swipe_with_bow(c.bow)).wait(1.9).dump("near_pins.json");
  LaneRun a, b;
  ASSERT_EQ(a.run(straight.text()).status, 0) << a.errors;
  ASSERT_EQ(b.run(curved.text()).status, 0) << b.errors;
  const Vec3 s = a.dump("near_pins.json").position("bowlingBall");
  const Vec3 h = b.dump("near_pins.json").position("bowlingBall");
  ASSERT_GT(s.z, 200.0f);
  ASSERT_LT(s.z, 285.0f) << "the ball is still short of the pins";
  if (c.curve == 0)
    EXPECT_NEAR(h.x, s.x, 0.01f);
  else
    EXPECT_GT((h.x - s.x) * static_cast<float>(c.curve), 2.0f) << "straight at x " << s.x << ", curved at x " << h.x;
  EXPECT_NEAR(h.y, s.y, 0.15f) << "the ball stays on the lane";
}

INSTANTIATE_TEST_SUITE_P(Swipes, LaneHook,
                         ::testing::Values(HookCase{"BowedRightHooksLeft", 3.0f, -1},
                                           HookCase{"BowedLeftHooksRight", -3.0f, +1},
                                           HookCase{"AHandsWobbleStaysStraight", 0.05f, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The pause window over the lane: a hold taken into the pause is let go, and what the pointer does
// while the window is up never throws; after Resume the ball is picked up again as usual. A ball
// already rolling when play is paused rolls on after Resume.
TEST(LaneThrow, NoThrowComesFromThePointerWhileThePauseWindowIsUp) {
  const std::string hold = "pointer down @bowlingBall\nframes 2\npointer move @3,6.28,12.4\nframes 2\n";
  const std::string pause = "key down back\nframes 2\nkey up back\nframes 2\n";
  const std::string swipe = "pointer move @3,6.28,32\nframes 2\npointer move @3,6.28,80\nframes 2\n"
                            "pointer up @3,6.28,80\nframes 5\n";
  const std::string press_lane = "pointer down @-3,6.28,12.4\nframes 2\n";
  const std::string resume = "pointer down @UI/pause_window/pause_resume\nframes 2\n"
                             "pointer up @UI/pause_window/pause_resume\nframes 2\n";
  struct Case {
    const char* name;
    std::string until_resumed;  // from the lane at rest to just after Resume
    bool thrown;                // a ball rolls after Resume
  };
  const Case cases[] = {
      {"a hold swiped off and let go under the window", hold + pause + swipe + resume, false},
      {"a hold let go where it lies under the window, swiped after Resume",
       hold + pause + "pointer up @3,6.28,12.4\nframes 2\n" + resume + press_lane + swipe, false},
      {"the ball pressed and swiped under the window", "frames 2\n" + pause + "pointer down @bowlingBall\nframes 2\n" +
                                                           "pointer move @3,6.28,12.4\nframes 2\n" + swipe + resume,
       false},
      {"a ball rolling when play is paused", kThrow + "\nframes 20\n" + pause + "wait 1\n" + resume, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LaneScript s;
    s.line(c.until_resumed).wait(1).dump("resumed.json");
    // A little later (after the reset of any ball thrown by mistake), the ball is thrown as usual.
    if (!c.thrown) s.wait(3.5).line(kThrow).wait(1.5).dump("thrown_again.json");
    s.wait(4).dump("scored.json");
    LaneRun run;
    ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;
    const LaneDump resumed = run.dump("resumed.json");
    ASSERT_TRUE(resumed.ok()) << run.errors;
    ASSERT_EQ(resumed.time_scale(), 1.0f) << "play did not resume";
    EXPECT_EQ(resumed.log_lines("is_first_round  = ").size(), c.thrown ? 1u : 0u);
    if (c.thrown) {
      EXPECT_GT(resumed.position("bowlingBall").z, 100.0f) << "the ball did not roll on";
    } else {
      EXPECT_LT(resumed.position("bowlingBall").z, 20.0f) << "the ball was thrown";
      const LaneDump again = run.dump("thrown_again.json");
      EXPECT_GT(again.position("bowlingBall").z, 100.0f);
      EXPECT_EQ(again.log_lines("is_first_round  = ").size(), 1u);
    }
    // The one ball thrown is brought back and scored.
    expect_reset_and_scored(run.dump("scored.json"));
  }
}

// GamePlay with a tall post in the drag area, beside the ball's path: a dragged pointer can reach
// above the drag height on its face.
fs::path scene_with_post(const TempDir& folder) {
  json scene = json::parse(read_file(fs::path(PINFALL_SOURCE_DIR) / "assets/scenes/GamePlay.json"));
  scene["objects"].push_back(json::parse(R"({"name": "Post", "position": [-6, 20, 26], "scale": [2, 28, 2],
      "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]})"));
  return folder.write("GamePlayWithPost.json", scene.dump(1));
}

TEST(LaneThrow, AThrowFromTheDragStepIsFollowedAndResetLikeARelease) {
  TempDir fixture;
  LaneRun run(scene_with_post(fixture).string());
  LaneScript s;
  s.line("pointer down @bowlingBall").line("frames 2");
  s.line("pointer move @-6,22,24.9").line("frames 2").dump("thrown.json");
  s.line("pointer up @-6,22,24.9").wait(1).dump("following.json").wait(3.2).dump("after_reset.json");
  ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;

  const LaneDump thrown = run.dump("thrown.json");
  ASSERT_TRUE(thrown.ok()) << run.errors;
  EXPECT_EQ(thrown.log_lines("is_first_round  = ").size(), 1u);
  const LaneDump following = run.dump("following.json");
  EXPECT_GT(following.position("Main Camera").z, 0.0f);  // the camera clip plays
  EXPECT_TRUE(following.log_lines("first_player_Rounds_p1start").empty());
  const LaneDump after = run.dump("after_reset.json");
  EXPECT_TRUE(near(after.position("bowlingBall"), kBallReset));
  EXPECT_TRUE(near(after.position("Main Camera"), kCameraReset));
  EXPECT_EQ(after.log_lines("first_player_Rounds_p1start = 0").size(), 1u);
  EXPECT_NE(after.label("UI/Scorecard/ball1_1"), "");
  EXPECT_TRUE(after.log_lines("is_first_round  = ").empty());
}

// A press on a screen image that lies over the ball belongs to the image: the ball is not grabbed,
// and the swipe that follows throws nothing.
TEST(LaneThrow, APressOnAScreenImageOverTheBallDoesNotGrabIt) {
  TempDir fixture;
  json scene = json::parse(read_file(fs::path(PINFALL_SOURCE_DIR) / "assets/scenes/GamePlay.json"));
  scene["objects"].push_back(json::parse(R"({"name": "Cover", "position": [0.5, 0.5, 0],
      "components": [{"type": "ScreenImage", "size": [4000, 4000], "depth": 50}]})"));
  LaneRun run(fixture.write("GamePlayUnderCover.json", scene.dump(1)).string());
  LaneScript s;
  s.line(kThrow).wait(1.5).dump("after.json");
  ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;
  const LaneDump after = run.dump("after.json");
  ASSERT_TRUE(after.ok()) << run.errors;
  EXPECT_TRUE(near(after.position("bowlingBall"), kBallReset));
  EXPECT_TRUE(after.log_lines("is_first_round  = ").empty()) << "a ball was thrown";
}

}  // namespace
}  // namespace pf::test

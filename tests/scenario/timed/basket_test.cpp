// Real launches on the "Basket" scene: a press on the ball arms a launch, a release sends it at
// the basket; each basket scores 3 and a fresh ball takes the old one's place, which the next
// press launches again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lane_run.hpp"
#include "timed_script.hpp"

namespace pf::test {
namespace {

using namespace timed;

const Vec3 kFreshBall{0.1837782f, 9.303549f, 14.86812f};

::testing::AssertionResult near(const Vec3& a, const Vec3& b, float tolerance) {
  if (std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance && std::abs(a.z - b.z) < tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

TEST(Basket, EachBasketScoresThreeAndPutsAFreshBallInPlace) {
  LaneRun run("Basket");
  std::string script = "set int sound 1\n" + start_play() + "dump start.json\n" + launch_at(0.1837782f) +
                       "frames 3\ndump flying.json\nwait 1.5\ndump first.json\n";
  // The second launch is of the fresh copy (the one the launcher held is gone).
  script += basket() + "dump second.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;

  const LaneDump flying = run.dump("flying.json");
  EXPECT_EQ(flying.class_value("touchonfootball.islaunch_ball"), false) << "a launch disarms";
  EXPECT_EQ(flying.log_lines("(").size(), 1u) << "the launch logs its release point";
  EXPECT_GT(flying.position("bowlingBall").y, kFreshBall.y + 1.0f) << "the ball is on its way up";

  const LaneDump first = run.dump("first.json");
  EXPECT_EQ(first.class_value("TimeController.curScore"), 3);
  EXPECT_EQ(first.count_named("bowlingBall"), 1);
  EXPECT_NE(first.object("bowlingBall/Basketball_2"), nullptr);
  EXPECT_TRUE(near(first.position("bowlingBall"), kFreshBall, 0.15f));
  const std::vector<std::string> sounds = first.sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "basket_score"), 1);

  const LaneDump second = run.dump("second.json");
  EXPECT_EQ(second.class_value("TimeController.curScore"), 6);
  EXPECT_EQ(second.count_named("bowlingBall"), 1);
  EXPECT_TRUE(near(second.position("bowlingBall"), kFreshBall, 0.15f));
}

TEST(Basket, TheFreshBallIsTheWholeBallAgain) {
  LaneRun run("Basket");
  ASSERT_EQ(run.run(start_play() + basket() + "dump after.json\n").status, 0) << run.errors;
  const LaneDump after = run.dump("after.json");
  const nlohmann::json* collider = after.object("bowlingBall/Basketball_2");
  ASSERT_NE(collider, nullptr) << "the copy has the ball's collider";
  EXPECT_EQ(collider->value("tag", ""), "basketball_1");
  EXPECT_EQ(after.object("bowlingBall")->value("tag", ""), "Ball");
}

TEST(Basket, EveryLaunchNeedsItsOwnPressOnTheBall) {
  LaneRun run("Basket");
  std::string script = start_play() + basket() + "dump one.json\n";
  // A press anywhere but the ball does not arm, so its release launches nothing.
  script += "pointer down 360 300\nframes 2\npointer up @0.1837782,27,38.9\nwait 1.5\ndump two.json\n";
  // A tap on the ball disarms at its release: the detector looks before the launcher.
  script += "pointer down @Basketball_2\nframes 2\npointer up @Basketball_2\nwait 1.5\ndump three.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  EXPECT_EQ(run.dump("one.json").class_value("TimeController.curScore"), 3);
  for (const char* name : {"two.json", "three.json"}) {
    SCOPED_TRACE(name);
    const LaneDump d = run.dump(name);
    EXPECT_EQ(d.class_value("TimeController.curScore"), 3);
    EXPECT_EQ(d.class_value("touchonfootball.islaunch_ball"), false);
    EXPECT_TRUE(near(d.position("bowlingBall"), kFreshBall, 0.15f));
    EXPECT_TRUE(d.log_lines("(").empty());
  }
}

TEST(Basket, AMissRollsBackToWhereTheBallCanBePressedAgain) {
  LaneRun run("Basket");
  const std::string script = start_play() + launch_at(-4.5f) + "wait 8\ndump missed.json\n" + basket() +
                             "dump again.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump missed = run.dump("missed.json");
  EXPECT_EQ(missed.class_value("TimeController.curScore"), 0);
  const Vec3 at = missed.position("bowlingBall");
  EXPECT_LT(at.z, 16.0f) << "back at the front of the machine";
  EXPECT_NEAR(at.x, kFreshBall.x, 0.5f) << "in the middle, where the launch starts";
  EXPECT_EQ(run.dump("again.json").class_value("TimeController.curScore"), 3);
}

// The rim is solid. Between its launch and the basket a ball flies freely (no drag: sideways and in
// depth it moves at a steady speed), until it meets something. A ball launched at the hoop's middle
// drops through without touching the rim; one that comes down on the rim is turned by it, and
// either rattles in and scores or is kept out (a rim the ball passed through would let it score).
TEST(Basket, TheRimTurnsABallThatComesDownOnItAndLetsAClearOneThrough) {
  struct Case {
    const char* what;
    float release_x;
    bool touches_rim;
    bool scores;
  };
  const Case table[] = {
      {"through the middle of the hoop", 0.1837782f, false, true},
      {"on the rim's left, rattling in", -1.67f, true, true},
      {"on the rim's right, kept out", 2.68f, true, false},
  };
  constexpr int kSamples = 45;  // two frames apart: 1.5 s after the launch
  const Vec3 hoop{0.1837782f, 27.0f, 38.9f};
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    LaneRun run("Basket");
    std::string script = start_play() + launch_at(c.release_x);
    for (int i = 0; i < kSamples; ++i) script += "frames 2\ndump s" + std::to_string(i) + ".json\n";
    ASSERT_EQ(run.run(script).status, 0) << run.errors;

    // The first sample at which the ball's steady sideways or forward motion changed near the hoop.
    int turned_at = -1, scored_at = -1;
    std::vector<Vec3> path;
    for (int i = 0; i < kSamples; ++i) {
      const LaneDump d = run.dump("s" + std::to_string(i) + ".json");
      if (d.class_value("TimeController.curScore") == 3) {
        scored_at = i;
        break;
      }
      path.push_back(d.position("bowlingBall"));
      const size_t n = path.size();
      if (turned_at >= 0 || n < 3) continue;
      const Vec3 a = path[n - 3], b = path[n - 2], now = path[n - 1];
      const bool near_hoop = std::abs(now.y - hoop.y) < 4.0f && std::abs(now.z - hoop.z) < 4.5f;
      const float change = std::max(std::abs((now.x - b.x) - (b.x - a.x)), std::abs((now.z - b.z) - (b.z - a.z)));
      if (near_hoop && change > 0.05f) turned_at = i;
    }
    EXPECT_EQ(scored_at >= 0, c.scores) << "scored at sample " << scored_at;
    EXPECT_EQ(turned_at >= 0, c.touches_rim) << "turned at sample " << turned_at;
    if (c.touches_rim && c.scores) {
      EXPECT_LT(turned_at, scored_at) << "it met the rim on its way in";
    }
  }
}

TEST(Basket, AClickKicksTheFootball) {
  LaneRun run("Basket");
  const std::string script = start_play() + "dump still.json\npointer down @Football\nframes 2\npointer up @Football\n"
                             "frames 1\ndump kicked.json\nwait 0.5\ndump later.json\n";
  ASSERT_EQ(run.run(script).status, 0) << run.errors;
  const LaneDump still_dump = run.dump("still.json");
  const nlohmann::json* still = still_dump.object("Football");
  ASSERT_NE(still, nullptr);
  EXPECT_NEAR((*still)["rotation"][1].get<float>(), 15.0f, 0.5f);
  const LaneDump kicked = run.dump("kicked.json");
  EXPECT_EQ(kicked.object("Football")->at("components").back()["fields"]["bKicked"], true);
  EXPECT_GT(run.dump("later.json").position("Football").z, still_dump.position("Football").z + 1.0f) << "kicked forward";
}

}  // namespace
}  // namespace pf::test

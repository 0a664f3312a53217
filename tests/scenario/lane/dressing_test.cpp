// The choices made before play, seen on the real lane: the stored ball and environment dress the
// ball, the lane and its approach, the wall behind the pins and the room; the stored level changes the lane; the
// chosen team flags stand beside the turn label.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "lane_run.hpp"
#include "lane_script.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

// Stored settings written before the lane is loaded again, so its components start with them.
std::string fresh_lane_with(const std::string& settings) { return settings + "load GamePlay\nframes 2\n"; }

struct Dressing {
  const char* settings;  // lines of the script
  json ball;             // the ball's material
  json approach;         // the approach's material (the scene's own is the classic one)
  json lane, backdrop, wall, floor;  // the surfaces' own textures (null: as the scene made them)
};

TEST(LaneDressing, TheStoredBallAndEnvironmentDressTheLaneWhenItStarts) {
  const Dressing cases[] = {
      // First run: element 0 of every list.
      {"", "ball_0", "approach", "lane_0", "backdrop_0", "wall", "floor"},
      {"set int Ballm 1\nset int evirnment 2\n", "ball_1", "approach_2", "lane_2", "backdrop_2", "wall_2", "floor_2"},
      {"set int Ballm 2\nset int evirnment 1\n", "ball_2", "approach_1", "lane_1", "backdrop_1", "wall_1", "floor_1"},
      // Numbers the lists cannot serve leave the scene's own look.
      {"set int Ballm 100\nset int evirnment 3\n", "ball_0", "approach", nullptr, nullptr, nullptr, nullptr},
      {"set int Ballm -1\nset int evirnment -1\n", "ball_0", "approach", nullptr, nullptr, nullptr, nullptr},
  };
  for (const Dressing& c : cases) {
    SCOPED_TRACE(c.settings);
    LaneRun run;
    ASSERT_EQ(run.run(fresh_lane_with(c.settings) + "dump d.json\n").status, 0) << run.errors;
    const LaneDump d = run.dump("d.json");
    EXPECT_EQ(d.field("bowlingBall", "MeshRenderer", "material"), c.ball);
    EXPECT_EQ(d.field("Lane/Approach", "MeshRenderer", "material"), c.approach);
    EXPECT_EQ(d.field("Lane/LaneBed", "MeshRenderer", "texture"), c.lane);
    EXPECT_EQ(d.field("Lane/Backdrop", "MeshRenderer", "texture"), c.backdrop);
    EXPECT_EQ(d.field("Lane/WallLeft", "MeshRenderer", "texture"), c.wall);
    EXPECT_EQ(d.field("Lane/WallRight", "MeshRenderer", "texture"), c.wall);
    EXPECT_EQ(d.field("Lane/Floor", "MeshRenderer", "texture"), c.floor);
  }
}

TEST(LaneDressing, EachEnvironmentLightsTheAlleyInItsOwnColour) {
  json colours[3];
  for (int env = 0; env < 3; ++env) {
    LaneRun run;
    const std::string set = "set int evirnment " + std::to_string(env) + "\n";
    ASSERT_EQ(run.run(fresh_lane_with(set) + "dump d.json\n").status, 0) << run.errors;
    colours[env] = run.dump("d.json").field("Sun", "Light", "color");
    ASSERT_TRUE(colours[env].is_array());
  }
  EXPECT_NE(colours[0], colours[1]);
  EXPECT_NE(colours[1], colours[2]);
  EXPECT_NE(colours[0], colours[2]);
}

TEST(LaneDressing, TheBallWritesItsSpeedEveryFrame) {
  LaneRun run;
  ASSERT_EQ(run.run("frames 3\ndump d.json\n").status, 0) << run.errors;
  const auto lines = run.dump("d.json").log_lines("ball speed  = ");
  ASSERT_GE(lines.size(), 3u);
  // At rest on the approach: two tiny numbers in their short form.
  float speed = -1, z = -1;
  ASSERT_EQ(std::sscanf(lines.back().c_str(), "ball speed  = %f     Z  =  %f", &speed, &z), 2) << lines.back();
  EXPECT_LT(speed, 0.01f);
  EXPECT_LT(std::abs(z), 0.01f);
}

// What each stored level makes of the lane.
struct LevelLook {
  const char* stored;  // the script line that stores it ("" for none)
  const char* label;
  bool bumpers;
  bool cosmic;
};

TEST(LaneLevel, TheStoredLevelShapesTheLaneAndShowsOnIt) {
  const LevelLook cases[] = {
      {"", "Level 1: Classic", false, false},  // first run: "level" absent
      {"set int level 1\n", "Level 1: Classic", false, false},
      {"set int level 2\n", "Level 2: Bumpers", true, false},
      {"set int level 3\n", "Level 3: Cosmic", false, true},
      {"set int level 7\n", "Level 1: Classic", false, false},
  };
  for (const LevelLook& c : cases) {
    SCOPED_TRACE(c.stored);
    LaneRun run;
    ASSERT_EQ(run.run(fresh_lane_with(c.stored) + "dump d.json\n").status, 0) << run.errors;
    const LaneDump d = run.dump("d.json");
    EXPECT_EQ(d.label("UI/level_label"), c.label);
    EXPECT_EQ(d.active("Level/Bumpers/BumperLeft"), c.bumpers);
    EXPECT_EQ(d.active("Level/Bumpers/BumperRight"), c.bumpers);
    EXPECT_EQ(d.active("Level/Cosmic/GlowEdgeLeft"), c.cosmic);
  }
}

TEST(LaneLevel, CosmicDarkensTheAlleyAndMakesTheBallPinsAndEdgesGlow) {
  LaneRun classic;
  ASSERT_EQ(classic.run(fresh_lane_with("set int evirnment 1\n") + "dump d.json\n").status, 0) << classic.errors;
  const LaneDump lit = classic.dump("d.json");
  LaneRun cosmic;
  // A new rack after a strike glows too.
  LaneScript s;
  s.ball(10).wait(0.2).dump("rack.json");
  ASSERT_EQ(cosmic.run(fresh_lane_with("set int evirnment 1\nset int level 3\n") + "dump d.json\n" + s.text()).status,
            0)
      << cosmic.errors;
  const LaneDump dark = cosmic.dump("d.json");

  EXPECT_LT(dark.field("Sun", "Light", "intensity").get<float>(),
            lit.field("Sun", "Light", "intensity").get<float>() * 0.5f);
  EXPECT_NE(dark.field("Main Camera", "Camera", "background"), lit.field("Main Camera", "Camera", "background"));
  EXPECT_TRUE(lit.field("bowlingBall", "MeshRenderer", "emission").is_null());
  EXPECT_TRUE(dark.field("bowlingBall", "MeshRenderer", "emission").is_array());
  EXPECT_TRUE(dark.field("Lane/FoulLine", "MeshRenderer", "emission").is_array());
  EXPECT_EQ(dark.field("bowlingBall", "MeshRenderer", "material"), "ball_0");  // the chosen ball, glowing
  EXPECT_TRUE(lit.field("Pins/Bowling_Pin_1/Cylinder_1", "MeshRenderer", "emission").is_null());
  EXPECT_TRUE(dark.field("Pins/Bowling_Pin_1/Cylinder_1", "MeshRenderer", "emission").is_array());
  const LaneDump rack = cosmic.dump("rack.json");
  ASSERT_EQ(rack.count_named("Bowling_Pin_"), 10);
  EXPECT_TRUE(rack.field("Pins/Bowling_Pin_5/Cylinder_5", "MeshRenderer", "emission").is_array());
}

// A real throw from the right of the lane, released over the right gutter (further up the lane
// than the usual throw, so the slower ball still reaches the pins): on the classic lane the ball
// drops into the gutter; with bumpers it stays on the lane and rolls on to the pins.
const std::string kGutterThrow = lane_throw(Vec3(11.0f, 4.9f, 90.0f), 7.0f) + "wait 2\ndump rolling.json\n";

TEST(LaneLevel, BumpersKeepABallOutOfTheGutterAllTheWayToThePins) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    LaneRun run;
    const std::string set = "set int level " + std::to_string(level) + "\n";
    ASSERT_EQ(run.run(fresh_lane_with(set) + "wait 0.5\n" + kGutterThrow).status, 0) << run.errors;
    const Vec3 ball = run.dump("rolling.json").position("bowlingBall");
    ASSERT_GT(ball.z, 250.0f) << "the ball was not thrown, or was stopped";
    if (level == 1) {
      EXPECT_GT(ball.x, 8.5f);
      EXPECT_LT(ball.y, 7.0f) << "the ball should have dropped into the gutter";
    } else {
      EXPECT_LT(std::abs(ball.x), 8.0f);
      EXPECT_GT(ball.y, 7.5f) << "the ball left the lane";
    }
  }
}

TEST(LaneTurnFlag, TheChosenFlagsStandBesideP1AndP2) {
  LaneRun first;
  ASSERT_EQ(first.run("frames 2\ndump d.json\n").status, 0) << first.errors;
  EXPECT_EQ(first.dump("d.json").image("UI/turn_flag"), "flag_0");  // before any choice: flag 0

  LaneScript s;
  s.frame_pause = 1.2;
  s.dump("p1.json").frame(10).dump("p2.json").frame(10).dump("back_to_p1.json");
  LaneRun run;
  const std::string set = "set int playerteam 3\nset int oppentsteam 5\nset class set_socre.play_status Double_player\n";
  ASSERT_EQ(run.run(fresh_lane_with(set) + s.text()).status, 0) << run.errors;
  const LaneDump p1 = run.dump("p1.json");
  const LaneDump p2 = run.dump("p2.json");
  const LaneDump again = run.dump("back_to_p1.json");
  EXPECT_EQ(p1.label("UI/text_User_"), "P1");
  EXPECT_EQ(p1.image("UI/turn_flag"), "flag_3");
  EXPECT_EQ(p2.label("UI/text_User_"), "P2");
  EXPECT_EQ(p2.image("UI/turn_flag"), "flag_5");
  EXPECT_EQ(again.image("UI/turn_flag"), "flag_3");
}

}  // namespace
}  // namespace pf::test

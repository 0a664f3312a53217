// Physics data in scene files: settings, field values and what a broken file says.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "physics_harness.hpp"
#include "scene_file.hpp"

namespace pf::test {
namespace {

// Pastes both arguments into the JSON unchecked, so components is a comma-separated run of
// complete objects, or empty for a Thing with no components, and settings is a whole object. A
// slip in either breaks the JSON itself, and the load then fails for a reason the case did not
// mean.
std::string with_object(const std::string& components, const std::string& settings = "{}") {
  return R"({"settings": )" + settings + R"(, "objects": [{"name": "Thing", "components": [)" + components +
         "]}]}";
}

struct BadCase {
  const char* name;
  std::string scene;
  std::vector<std::string> says;  // the error names each of these
  // GoogleTest finds this friend by argument-dependent lookup and prints the name for the
  // parameter; without it, a struct it can't stream is shown as raw bytes.
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadPhysicsData : public ::testing::TestWithParam<BadCase> {};

// The words in says are looked for one by one as plain substrings, so their order and the text
// between them are free, but rewording a loader message can fail a case here.
TEST_P(BadPhysicsData, FailsTheLoadWithAMessageNamingTheFileAndTheValue) {
  const BadCase& c = GetParam();
  SceneFile file(c.scene);
  PhysicsHarness h;
  EXPECT_FALSE(h.load(file.path()));
  // A refused load must leave the engine with no scene at all, not one built halfway.
  EXPECT_EQ(h.engine().scene(), nullptr);
  const std::string error = h.load_error();
  EXPECT_NE(error.find(file.path()), std::string::npos) << error;
  for (const auto& word : c.says) EXPECT_NE(error.find(word), std::string::npos) << error;
}

// Each case spoils one thing. Positions in messages count from zero: in ProfileDown the heights go
// 1 then 0, so the second point, point 1, is blamed; in MeshIndex the entry at position 2 holds 5
// while the vertices are only 0 to 2. HullBoth gives points and a profile together, and the
// refusal is about the pair. The third argument of each case must stay in step with the loader's
// wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPhysicsData,
    ::testing::Values(
        BadCase{"Gravity", with_object("", R"({"gravity": "down"})"), {"gravity", "array of 3"}},
        BadCase{"Rate", with_object("", R"({"physics_rate": 0})"), {"physics_rate"}},
        BadCase{"Mass", with_object(R"({"type": "RigidBody", "mass": 0})"), {"Thing", "RigidBody", "mass"}},
        BadCase{"Damping", with_object(R"({"type": "RigidBody", "linear_damping": 2})"), {"linear_damping"}},
        BadCase{
            "BoxSize", with_object(R"({"type": "BoxCollider", "size": [1, 0, 1]})"), {"BoxCollider", "size"}},
        BadCase{
            "Restitution", with_object(R"({"type": "SphereCollider", "restitution": 1.5})"), {"restitution"}},
        BadCase{"Axis", with_object(R"({"type": "CapsuleCollider", "axis": "W"})"), {"axis", "X, Y, Z"}},
        BadCase{"Profile", with_object(R"({"type": "LatheCollider", "profile": [[0.1, 0]]})"), {"profile"}},
        BadCase{"ProfileDown",
                with_object(R"({"type": "LatheCollider", "profile": [[0.1, 1], [0.1, 0]]})"),
                {"profile point 1"}},
        BadCase{"HullBoth",
                with_object(R"({"type": "ConvexHullCollider", "points": [[0,0,0],[1,0,0],[0,1,0],[0,0,1]],
                                            "profile": [[0.1, 0], [0.1, 1]]})"),
                {"either points or a profile"}},
        BadCase{
            "MeshIndex",
            with_object(
                R"({"type": "MeshCollider", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "indices": [0, 1, 5]})"),
            {"index 2", "names no vertex"}},
        BadCase{"UnitsPerMetre", with_object("", R"({"units_per_metre": 0})"), {"units_per_metre"}},
        BadCase{"SleepTime", with_object("", R"({"sleep_time": 0})"), {"sleep_time"}},
        BadCase{"SolverIterations", with_object("", R"({"solver_iterations": 0})"), {"solver_iterations"}},
        BadCase{"FrictionAlongFalls",
                with_object(R"({"type": "BoxCollider", "friction_along": [[1, 0.2], [0, 0.3]]})"),
                {"friction_along", "rise"}},
        BadCase{"StackedEmpty", with_object(R"({"type": "StackedCollider"})"), {"StackedCollider", "at least one"}},
        BadCase{"StackedCylinder",
                with_object(R"({"type": "StackedCollider", "cylinders": [[0.5, 1, 1]]})"),
                {"cylinders"}},
        BadCase{"StackedRing",
                with_object(R"({"type": "StackedCollider", "sphere_rings": [[0, 0.1, 0.3]]})"),
                {"sphere_rings"}},
        BadCase{"StackedHalfGyration",
                with_object(R"({"type": "StackedCollider", "sphere_hull": [[1, 0]], "gyration": [1, 0]})"),
                {"gyration"}},
        BadCase{"UnknownField", with_object(R"({"type": "SphereCollider", "radious": 1})"), {"radious"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PhysicsData, ScenesWithoutSettingsUseEarthGravityAt120Hz) {
  PhysicsHarness h;
  ASSERT_TRUE(h.load("floor")) << h.load_error();
  EXPECT_EQ(h.world().settings().gravity, Vec3(0, -9.81f, 0));
  // The step counts below rest on this value: at 120 steps a second, a frame of 1/60 s holds two.
  EXPECT_FLOAT_EQ(h.world().fixed_step(), 1.0f / 120);
  // One frame of 1/60 s is two fixed steps; a frame of a whole second is capped at twelve (0.1 s,
  // the longest frame a window lets through).
  const uint64_t before = h.world().steps();
  h.frames(1);
  EXPECT_EQ(h.world().steps(), before + 2);
  // A whole second would be 120 steps; only 12 run, which takes the count from 2 to 14.
  h.frames(1, 1.0f);
  EXPECT_EQ(h.world().steps(), before + 14);
  // If the 108 dropped steps were still owed, this short frame would run more than its own two.
  h.frames(1);
  EXPECT_EQ(h.world().steps(), before + 16) << "the dropped time is not made up later";
}

// Each floor has its highest surface at y = 0 under the ball, so one expected height serves all.
// The sphere of radius 2 centred at -2 tops out there, for example. In the last StackedCollider
// the ring does it, with tube 0.2 at height -0.2; its sphere reaches only -0.1, so the ball also
// shows that the hull is closed across the ring.
TEST(PhysicsData, EveryColliderKindBuildsAndCollides) {
  // A static floor of each kind catches a falling ball.
  const std::vector<std::string> floors = {
      R"({"type": "BoxCollider", "size": [4, 1, 4], "center": [0, -0.5, 0]})",
      R"({"type": "SphereCollider", "radius": 2, "center": [0, -2, 0]})",
      R"({"type": "CapsuleCollider", "radius": 0.5, "height": 4, "axis": "X", "center": [0, -0.5, 0]})",
      R"({"type": "CylinderCollider", "radius": 2, "height": 1, "center": [0, -0.5, 0]})",
      R"({"type": "ConvexHullCollider", "points": [[-2,-1,-2],[2,-1,-2],[-2,-1,2],[2,-1,2],[-2,0,-2],[2,0,-2],[-2,0,2],[2,0,2]]})",
      R"({"type": "ConvexHullCollider", "profile": [[2, -1], [2, 0]], "segments": 24})",
      R"({"type": "LatheCollider", "profile": [[1, -1], [2, -0.5], [2, 0]], "segments": 24})",
      R"({"type": "StackedCollider", "cylinders": [[2, -1, 0]], "spheres": [[0.5, -1]], "cones": [[1, -1, -0.2]]})",
      R"({"type": "StackedCollider", "sphere_hull": [[1, -1], [2, -2], [1, -3]]})",
      R"({"type": "StackedCollider", "sphere_rings": [[0.2, -0.2, 1.8]], "sphere_hull": [[0.5, -0.6]]})",
      R"({"type": "MeshCollider", "vertices": [[-2,0,-2],[2,0,-2],[2,0,2],[-2,0,2]], "indices": [0, 2, 1, 0, 3, 2]})",
  };
  for (const auto& floor : floors) {
    SceneFile file(R"({"objects": [{"name": "Floor", "components": [)" + floor +
                   R"(]}, {"name": "Ball", "position": [0, 1, 0], "components": [
                      {"type": "SphereCollider", "radius": 0.25}, {"type": "RigidBody", "mass": 6}]}]})");
    PhysicsHarness h;
    ASSERT_TRUE(h.load(file.path())) << h.load_error();
    // The ball's underside starts at 0.75 and takes about 0.4 s to fall that far, so 90 frames,
    // 1.5 s, leave over a second to settle.
    h.frames(90);
    // At rest the centre is one radius above the floor. A ball that fell through, or was held up
    // by a shape built too large, lands outside the tolerance.
    EXPECT_NEAR(h.object("Ball").position().y, 0.25f, 0.03f) << floor;
  }
}

// Physics cannot step more than max_steps_per_frame in one frame, so a longer frame is slowed to
// that much scaled time: waits, clips and physics keep one clock.
TEST(PhysicsData, AFrameLongerThanThePhysicsCanStepIsSlowedToIt) {
  PhysicsHarness h;
  ASSERT_TRUE(h.load("floor")) << h.load_error();
  const double t0 = h.engine().time().time;
  h.frames(1, 1.0f);
  // Twelve steps of 1/120 s make 0.1 s, and the clock must advance by the same amount as the
  // delta.
  EXPECT_FLOAT_EQ(h.engine().time().delta, 12.0f / 120);
  EXPECT_NEAR(h.engine().time().time - t0, 12.0 / 120, 1e-6);
  // 0.05 s is six steps, under the limit of twelve.
  h.frames(1, 0.05f);
  EXPECT_FLOAT_EQ(h.engine().time().delta, 0.05f) << "a frame the physics can step is not slowed";
}

// Sleep thresholds are metres per second; the scene says how many of its units make a metre.
struct SleepCase {
  const char* name;
  // In scene units, not metres: at 15 units a metre, 1.5 is 0.1 m/s and 4.5 is 0.3 m/s, one on
  // each side of the 0.15 m/s threshold. Were the threshold left unconverted, both speeds would
  // exceed 0.15 and the slower body would stay awake.
  float units_per_second;
  bool sleeps;
  friend void PrintTo(const SleepCase& c, std::ostream* os) { *os << c.name; }
};

class SleepThreshold : public ::testing::TestWithParam<SleepCase> {};

TEST_P(SleepThreshold, IsInMetresPerSecondConvertedToSceneUnits) {
  const SleepCase& c = GetParam();
  // 15 units a metre: 0.15 m/s is 2.25 units/s. A body drifting in empty space, no gravity.
  SceneFile file(R"({"settings": {"gravity": [0, 0, 0], "units_per_metre": 15, "sleep_time": 0.5},
      "objects": [{"name": "Pin", "components": [{"type": "SphereCollider", "radius": 0.5},
        {"type": "RigidBody", "mass": 1.5, "angular_damping": 0, "sleep_linear": 0.15}]}]})");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  h.frames(1);
  h.body("Pin").set_velocity(Vec3(c.units_per_second, 0, 0));
  // One second, twice the scene's sleep_time of 0.5, so a body under the threshold has time to
  // fall asleep.
  h.frames(60);
  EXPECT_EQ(h.body("Pin").is_sleeping(), c.sleeps);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SleepThreshold,
                         ::testing::Values(SleepCase{"TenCentimetresPerSecondSleeps", 1.5f, true},
                                           SleepCase{"ThirtyCentimetresPerSecondStaysAwake", 4.5f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A floor whose friction changes along its z axis: a box slides freely over the slick part and
// stops soon after it reaches the rough part.
TEST(PhysicsData, FrictionAlongAColliderActsWhereTheContactIs) {
  // Each friction_along pair is a place along z and the friction there: none up to z = 0, rising
  // to 1 at 0.5 and staying 1 beyond.
  SceneFile file(R"({"objects": [
      {"name": "Lane", "components": [{"type": "BoxCollider", "size": [4, 1, 40], "center": [0, -0.5, 0],
        "friction_along": [[-20, 0], [0, 0], [0.5, 1], [20, 1]]}]},
      {"name": "Box", "position": [0, 0.25, -3], "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5],
        "friction": 1}, {"type": "RigidBody", "mass": 1, "angular_damping": 0}]}]})");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  // The box is placed touching the floor, its half height of 0.25 equal to its y; these frames let
  // the contact settle before the push.
  h.frames(10);
  h.body("Box").set_velocity(Vec3(0, 0, 2));
  // One second at 2 units/s takes the box from z = -3 to about -1, so its front face, 0.25 ahead,
  // is still on the slick part.
  h.frames(60);
  EXPECT_NEAR(h.body("Box").velocity().z, 2.0f, 0.05f) << "no friction on the slick part";
  // The box's centre needs another half second to reach z = 0, which leaves about a second for
  // braking.
  h.frames(90);
  EXPECT_NEAR(h.body("Box").velocity().z, 0.0f, 0.05f) << "stopped on the rough part";
  EXPECT_GT(h.object("Box").position().z, 0.0f);
  // Under full friction a speed of 2 is lost in about 0.2 units (2² / (2 · 9.81)); the wider bound
  // leaves room for the gradual rise and the box's own length.
  EXPECT_LT(h.object("Box").position().z, 1.5f);
}

}  // namespace
}  // namespace pf::test

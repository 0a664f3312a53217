// Rigid bodies: forces and their modes, outside moves, continuous collision detection, collision
// events, mass distribution.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "event_recorder.hpp"
#include "physics_harness.hpp"
#include "scene_file.hpp"

namespace pf::test {
namespace {

constexpr float kStep = 1.0f / 120.0f;

struct ForceCase {
  const char* name;
  ForceMode mode;
  Vec3 force;
  bool relative;  // given in the ball's own axes (the ball is turned 90 degrees about y)
  float at_once;  // velocity x right after the call
  float after;    // velocity x after one frame (two fixed steps) and after a second one
  friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
};

class ForceTest : public ::testing::TestWithParam<ForceCase> {};

// The ball has 6 kg, no gravity and no damping of its linear velocity.
TEST_P(ForceTest, ChangesVelocityAsItsModeSays) {
  const ForceCase& c = GetParam();
  PhysicsHarness h;
  ASSERT_TRUE(h.load("trigger")) << h.load_error();
  h.object("Ball").set_euler_angles({0, 90, 0});
  h.frames(1);
  RigidBody& ball = h.body("Ball");
  if (c.relative)
    ball.add_relative_force(c.force, c.mode);
  else
    ball.add_force(c.force, c.mode);
  EXPECT_NEAR(ball.velocity().x, c.at_once, 1e-6f);
  h.frames(1);
  EXPECT_NEAR(ball.velocity().x, c.after, 1e-6f);
  h.frames(1);
  EXPECT_NEAR(ball.velocity().x, c.after, 1e-6f) << "a force acts during one step only";
  EXPECT_NEAR(ball.velocity().y, 0, 1e-6f);
  EXPECT_NEAR(ball.velocity().z, 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, {12, 0, 0}, false, 0, 12.0f / 6 * kStep},
                      ForceCase{"Acceleration", ForceMode::Acceleration, {3, 0, 0}, false, 0, 3 * kStep},
                      ForceCase{"Impulse", ForceMode::Impulse, {12, 0, 0}, false, 2, 2},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, {1.5f, 0, 0}, false, 1.5f, 1.5f},
                      ForceCase{"RelativeForce", ForceMode::Force, {0, 0, 12}, true, 0, 12.0f / 6 * kStep},
                      ForceCase{"RelativeImpulse", ForceMode::Impulse, {0, 0, -6}, true, -1, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OutsideMove, PutsTheBodyThereAtRest) {
  PhysicsHarness h;
  ASSERT_TRUE(h.load("trigger")) << h.load_error();
  RigidBody& ball = h.body("Ball");
  ball.set_velocity({1, 2, 3});
  ball.set_angular_velocity({0, 4, 0});
  h.frames(10);
  h.object("Ball").set_position({5, 1, 0});
  EXPECT_EQ(ball.velocity(), Vec3(0));
  EXPECT_EQ(ball.angular_velocity(), Vec3(0));
  h.frames(5);
  EXPECT_NEAR(glm::distance(h.object("Ball").position(), Vec3(5, 1, 0)), 0, 1e-5f);
  // A velocity given after the move is kept: the calls take effect in the order they are made.
  h.object("Ball").set_position({0, 0, -3});
  ball.set_velocity({0, 0, 1});
  h.frames(60);
  EXPECT_NEAR(h.object("Ball").position().z, -2, 1e-3f);
}

TEST(OutsideMove, WaitsForTheNextFixedStep) {
  PhysicsHarness h;
  ASSERT_TRUE(h.load("trigger")) << h.load_error();
  h.body("Ball").set_velocity({0, 0, 6});
  h.frames(5);
  h.object("Ball").set_position({0, 0, 0});  // into the volume, from outside
  h.engine().set_time_scale(0);
  h.frames(3);
  EXPECT_TRUE(h.component<EventRecorder>("Volume").events.empty());
  h.engine().set_time_scale(1);
  h.frames(1);
  EXPECT_EQ(h.component<EventRecorder>("Volume").events, std::vector<std::string>{"enter Ball"});
}

TEST(OutsideMove, SceneryMovedOntoASleepingBodyWakesIt) {
  // The block was nowhere near the ball; moved so it overlaps the ball's side, it pushes it away.
  SceneFile file(R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
    {"name": "Block", "position": [3, 0.1, 0], "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]},
    {"name": "Ball", "position": [0, 0.1, 0], "components": [
      {"type": "SphereCollider", "radius": 0.1}, {"type": "RigidBody", "mass": 6.5}]}]})");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  h.frames(240);
  ASSERT_TRUE(h.body("Ball").is_sleeping());
  h.object("Block").set_position({0.15f, 0.1f, 0});
  h.frames(60);
  EXPECT_LT(h.object("Ball").position().x, -0.04f);
}

struct WallCase {
  bool continuous;
  bool stopped;
  friend void PrintTo(const WallCase& c, std::ostream* os) {
    *os << (c.continuous ? "continuous" : "discrete");
  }
};

class ThinWallTest : public ::testing::TestWithParam<WallCase> {};

// 300 m/s is 2.5 m per fixed step, far more than the ball and the 2 cm wall together: only
// continuous detection keeps the ball on its side.
TEST_P(ThinWallTest, AFastBallMeetsAThinWallOnlyWithContinuousDetection) {
  PhysicsHarness h;
  ASSERT_TRUE(h.load("wall")) << h.load_error();
  h.body("Ball").continuous = GetParam().continuous;
  h.object("Ball").set_active(false);  // rebuilt with the setting above
  h.object("Ball").set_active(true);
  h.body("Ball").set_velocity({0, 0, 300});
  h.frames(30);
  EXPECT_EQ(h.object("Ball").position().z < 2.0f, GetParam().stopped) << h.object("Ball").position().z;
}

INSTANTIATE_TEST_SUITE_P(Detection, ThinWallTest,
                         ::testing::Values(WallCase{true, true}, WallCase{false, false}));

TEST(CollisionBegan, ReachesBothObjectsOnceWithTheOtherTagAndTheVelocityBeforeImpact) {
  PhysicsHarness h;
  ASSERT_TRUE(h.load("floor")) << h.load_error();
  h.frames(120);
  auto& ball = h.component<EventRecorder>("Ball");
  auto& floor = h.component<EventRecorder>("Floor");
  EXPECT_EQ(ball.events, std::vector<std::string>{"collision Floor Room"});
  EXPECT_EQ(floor.events, std::vector<std::string>{"collision Ball Player"});
  ASSERT_EQ(ball.collisions.size(), 1u);
  // Dropped from 0.9 m above the floor: about sqrt(2 g h) = 4.2 m/s downwards when it lands.
  EXPECT_NEAR(ball.collisions[0].relative_velocity.y, -4.2f, 0.15f);
  EXPECT_NEAR(floor.collisions[0].relative_velocity.y, 4.2f, 0.15f);
  EXPECT_EQ(ball.collisions[0].other.get(), &h.object("Floor"));
  EXPECT_TRUE(h.body("Ball").is_sleeping() || glm::length(h.body("Ball").velocity()) < 0.01f);
}

TEST(CollisionBegan, StartsAgainAfterTheBodiesPart) {
  PhysicsHarness h;
  ASSERT_TRUE(h.load("floor")) << h.load_error();
  h.frames(120);
  h.body("Ball").set_velocity({0, 5, 0});
  h.frames(180);
  EXPECT_EQ(h.component<EventRecorder>("Ball").count("collision"), 2);
}

TEST(Scale, CollidersTakeTheScaleOfTheirObjectAndItsParents) {
  // A 1 m box scaled 2 x 2 twice is 4 m wide: a ball 1.5 m off centre still lands on it. The ball's
  // 0.25 m sphere on an object scaled 2 rests 0.5 m up.
  SceneFile file(R"({"objects": [
    {"name": "Base", "scale": [2, 1, 2], "children": [
      {"name": "Floor", "position": [0, -0.5, 0], "scale": [2, 1, 2], "components": [{"type": "BoxCollider"}]}]},
    {"name": "Ball", "position": [1.5, 1, 0], "scale": [2, 2, 2], "components": [
      {"type": "SphereCollider", "radius": 0.25}, {"type": "RigidBody", "mass": 6}]}]})");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  h.frames(90);
  EXPECT_NEAR(h.object("Ball").position().y, 0.5f, 0.02f);
}

struct CentreCase {
  const char* center_of_mass;  // as the scene file gives it
  bool rights_itself;
  friend void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.center_of_mass; }
};

class CentreOfMassTest : public ::testing::TestWithParam<CentreCase> {};

// A 1 m post set down tilted by 20 degrees: weighted at its foot it stands back up like a
// tumbler; with the automatic centre (its middle) it topples.
TEST_P(CentreOfMassTest, DecidesWhetherATiltedPostStandsUp) {
  SceneFile file(std::string(R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
    {"name": "Post", "position": [0, 0.52, 0], "rotation": [0, 0, 20], "components": [
      {"type": "CapsuleCollider", "radius": 0.1, "height": 1},
      {"type": "RigidBody", "mass": 2, "center_of_mass": )") +
                 GetParam().center_of_mass + "}]}]}");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  h.frames(240);
  const float up = (h.object("Post").rotation() * Vec3(0, 1, 0)).y;
  if (GetParam().rights_itself)
    EXPECT_GT(up, 0.97f);
  else
    EXPECT_LT(up, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Given, CentreOfMassTest,
                         ::testing::Values(CentreCase{"[0, -0.45, 0]", true}, CentreCase{"null", false}));

TEST(Kinematic, FollowsItsObjectAndPushesDynamicBodies) {
  SceneFile file(R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
    {"name": "Paddle", "components": [{"type": "BoxCollider", "size": [1, 1, 0.2]},
                                      {"type": "RigidBody", "is_kinematic": true}]},
    {"name": "Ball", "position": [0, 0, 0.5], "components": [
      {"type": "SphereCollider", "radius": 0.2}, {"type": "RigidBody", "mass": 1}]}]})");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  h.frames(1);
  for (int i = 1; i <= 30; ++i) {
    h.object("Paddle").set_position({0, 0, 0.05f * static_cast<float>(i)});
    h.frames(1);
  }
  EXPECT_NEAR(h.object("Paddle").position().z, 1.5f, 1e-6f);
  EXPECT_GT(h.object("Ball").position().z, 1.5f + 0.1f + 0.2f - 0.02f);
  EXPECT_GT(h.body("Ball").velocity().z, 0.5f);
}

}  // namespace
}  // namespace pf::test

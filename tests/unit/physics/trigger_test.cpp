// Trigger volumes: enter and leave as the set of overlapping colliders changes from step to step,
// and silence when colliders go away.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "event_recorder.hpp"
#include "physics_harness.hpp"
#include "scene_file.hpp"

namespace pf::test {
namespace {

using Events = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.load("trigger")) << h.load_error(); }
  EventRecorder& recorder(std::string_view name) { return h.component<EventRecorder>(name); }
  // Sends the ball through the 2 m volume along z at 6 m/s and lets it come out the far side.
  void pass(float direction) {
    h.body("Ball").set_velocity({0, 0, 6 * direction});
    h.frames(90);
  }

  PhysicsHarness h;
};

TEST_F(TriggerTest, ABodyPassingThroughGivesOneEnterAndOneLeaveOnBothSides) {
  pass(+1);
  EXPECT_GT(h.object("Ball").position().z, 2.0f);
  EXPECT_EQ(recorder("Volume").events, (Events{"enter Ball", "exit Ball"}));
  EXPECT_EQ(recorder("Ball").events, (Events{"enter Volume", "exit Volume"}));
}

TEST_F(TriggerTest, LeavingComingBackAndLeavingGivesTwoOfEach) {
  pass(+1);
  pass(-1);
  EXPECT_LT(h.object("Ball").position().z, -2.0f);
  EXPECT_EQ(recorder("Volume").events, (Events{"enter Ball", "exit Ball", "enter Ball", "exit Ball"}));
  EXPECT_EQ(recorder("Ball").count("enter"), 2);
  EXPECT_EQ(recorder("Ball").count("exit"), 2);
}

TEST_F(TriggerTest, TimeScaleZeroFreezesBodiesAndEvents) {
  h.body("Ball").set_velocity({0, 0, 6});
  h.engine().set_time_scale(0);
  const uint64_t steps = h.world().steps();
  h.frames(120);
  EXPECT_EQ(h.world().steps(), steps);
  EXPECT_EQ(h.object("Ball").position(), Vec3(0, 0, -3));
  EXPECT_TRUE(recorder("Volume").events.empty());
  // The body kept its velocity and goes on once time runs again.
  h.engine().set_time_scale(1);
  h.frames(90);
  EXPECT_EQ(recorder("Volume").events, (Events{"enter Ball", "exit Ball"}));
}

TEST_F(TriggerTest, DeactivatingOrDestroyingABodyInsideReportsNoLeave) {
  Object& ball = h.object("Ball");
  ball.set_position({0, 0, 0});
  h.frames(2);
  EXPECT_EQ(recorder("Volume").events, (Events{"enter Ball"}));
  ball.set_active(false);
  h.frames(5);
  EXPECT_EQ(recorder("Volume").events, (Events{"enter Ball"}));
  // Back in the world it is a new arrival.
  ball.set_active(true);
  h.frames(2);
  EXPECT_EQ(recorder("Volume").events, (Events{"enter Ball", "enter Ball"}));
  h.scene().destroy(ball);
  h.frames(5);
  EXPECT_EQ(recorder("Volume").count("exit"), 0);
}

TEST_F(TriggerTest, AReceiverMayDeactivateTheTriggerWhileEventsAreDispatched) {
  // Both balls enter in the same step; the first entry turns the volume off, so the second is
  // not delivered, and the volume left the world without any leave.
  recorder("Volume").deactivate_on_enter = true;
  h.body("Ball").set_velocity({0, 0, 6});
  h.body("Ball2").set_velocity({0, 0, 6});
  h.frames(90);
  EXPECT_EQ(recorder("Volume").events, (Events{"enter Ball"}));
  EXPECT_TRUE(recorder("Ball2").events.empty());
  EXPECT_EQ(recorder("Ball").count("exit"), 0);
  EXPECT_FALSE(h.object("Volume").active_self());
}

// A ball of radius 0.25 moving along z at 3 m/s into a volume whose near side is at z = -1: the
// volume reports it from the step its surface reaches that side, whatever the volume's shape,
// a triangle mesh included, and lets it go once it is through.
struct VolumeShape {
  const char* name;
  const char* collider;
};

class VolumeShapeTest : public ::testing::TestWithParam<VolumeShape> {};

TEST_P(VolumeShapeTest, ReportsTheBallFromItsNearSideOn) {
  SceneFile file(std::string(R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
    {"name": "Volume", "components": [)") + GetParam().collider + R"(, {"type": "EventRecorder"}]},
    {"name": "Ball", "position": [0, 0, -2], "components": [
      {"type": "SphereCollider", "radius": 0.25}, {"type": "RigidBody", "mass": 6}]}]})");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  const auto& events = h.component<EventRecorder>("Volume").events;
  h.body("Ball").set_velocity({0, 0, 3});
  float entered_at = 99;
  for (int frame = 0; frame < 120 && entered_at == 99; ++frame) {
    h.frames(1);
    if (!events.empty()) entered_at = h.object("Ball").position().z;
  }
  ASSERT_EQ(events, (Events{"enter Ball"}));
  // One frame moves the ball 0.05; Bullet's shapes may round their edges by a few millimetres.
  EXPECT_NEAR(entered_at, -1.25f, 0.06f);
  h.frames(120);
  EXPECT_EQ(events, (Events{"enter Ball", "exit Ball"}));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, VolumeShapeTest,
    ::testing::Values(
        VolumeShape{"Box", R"({"type": "BoxCollider", "is_trigger": true, "size": [2, 2, 2]})"},
        VolumeShape{"Sphere", R"({"type": "SphereCollider", "is_trigger": true, "radius": 1})"},
        VolumeShape{"Cylinder", R"({"type": "CylinderCollider", "is_trigger": true, "radius": 1, "height": 2})"},
        VolumeShape{"Capsule", R"({"type": "CapsuleCollider", "is_trigger": true, "radius": 1, "height": 3})"},
        VolumeShape{"MeshWall", R"({"type": "MeshCollider", "is_trigger": true,
                     "vertices": [[-1, -1, -1], [1, -1, -1], [1, 1, -1], [-1, 1, -1]],
                     "indices": [0, 1, 2, 0, 2, 3]})"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CarriedTrigger, MovesWithItsBodyAndNeverReportsThatBody) {
  // The net reaches down over the carrier's own collider; it passes round the resting ball.
  PhysicsHarness h;
  ASSERT_TRUE(h.load("carried_trigger")) << h.load_error();
  h.body("Carrier").set_velocity({0, 0, 6});
  h.frames(60);
  EXPECT_NEAR(h.object("Net").position().z, 3, 0.05f);
  EXPECT_EQ(h.component<EventRecorder>("Net").events, (Events{"enter Ball", "exit Ball"}));
}

class RackTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.load("rack")) << h.load_error(); }
  Object* rack() { return h.engine().instantiate("PinRack", Vec3(0), Quat(1, 0, 0, 0)); }
  EventRecorder& deck() { return h.component<EventRecorder>("Deck"); }

  PhysicsHarness h;
};

TEST_F(RackTest, DestroyingARackWhosePinsAreInsideReportsNoLeave) {
  Object* first = rack();
  ASSERT_NE(first, nullptr);
  h.frames(30);
  EXPECT_EQ(deck().events, (Events{"enter Cylinder_1", "enter Cylinder_2", "enter Cylinder_3"}));
  // Renewed as the game does it: the old rack goes at the end of a frame and the new one is made
  // at once, so the new colliders take over the old ones' places in the world.
  h.scene().destroy(*first);
  h.scene().remove_destroyed();
  ASSERT_NE(rack(), nullptr);
  h.frames(30);
  EXPECT_EQ(deck().count("exit"), 0);
  EXPECT_EQ(deck().count("enter"), 6) << "the fresh rack's pins are new arrivals";
  h.scene().destroy(h.object("Rack"));
  h.frames(30);
  EXPECT_EQ(deck().count("exit"), 0);
}

TEST_F(RackTest, ASleepingPinStaysInsideAndLeavesWhenItsColliderLeaves) {
  ASSERT_NE(rack(), nullptr);
  h.frames(300);
  for (const char* pin : {"Pin_1", "Pin_2", "Pin_3"}) {
    EXPECT_TRUE(h.body(pin).is_sleeping()) << pin;
    EXPECT_GT((h.object(pin).rotation() * Vec3(0, 1, 0)).y, 0.999f) << pin << " should stand upright";
  }
  EXPECT_EQ(deck().count("exit"), 0);
  // Carried off by hand, it is at rest where it was put, out of the volume.
  h.object("Pin_2").set_position({2, 0, 0});
  EXPECT_EQ(h.body("Pin_2").velocity(), Vec3(0));
  h.frames(1);
  EXPECT_EQ(deck().events.back(), "exit Cylinder_2");
  EXPECT_EQ(deck().count("exit"), 1);
}

TEST_F(RackTest, ARackThatStartsAsleepIsInsideFromItsFirstStepAndWakesWhenHit) {
  ASSERT_NE(rack(), nullptr);
  const char* pins[] = {"Pin_1", "Pin_2", "Pin_3"};
  std::vector<Vec3> placed;
  for (const char* pin : pins) {
    h.body(pin).starts_asleep = true;
    placed.push_back(h.object(pin).position());
  }
  h.frames(1);
  EXPECT_EQ(deck().events, (Events{"enter Cylinder_1", "enter Cylinder_2", "enter Cylinder_3"}));
  h.frames(60);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(h.body(pins[i]).is_sleeping()) << pins[i];
    EXPECT_EQ(h.object(pins[i]).position(), placed[i]) << pins[i] << " stays exactly where it was set";
  }
  // The ball wakes the head pin as it reaches it, and knocked pins leave the volume as before.
  h.body("Ball").set_velocity({0, 0, 8});
  h.frames(240);
  EXPECT_NE(h.object("Pin_1").position(), placed[0]);
  EXPECT_GE(deck().count("exit"), 1);
}

TEST_F(RackTest, KnockedPinsAlternateEnterAndLeave) {
  ASSERT_NE(rack(), nullptr);
  h.frames(30);
  h.body("Ball").set_velocity({0, 0, 8});
  h.frames(240);
  EXPECT_GE(deck().count("exit"), 1);
  // Per collider, the events go enter, exit, enter, ... : never two of a kind in a row.
  for (const char* pin : {"Cylinder_1", "Cylinder_2", "Cylinder_3"}) {
    std::string last = "exit";
    for (const auto& e : deck().events) {
      if (!e.ends_with(pin)) continue;
      const std::string kind = e.substr(0, e.find(' '));
      EXPECT_NE(kind, last) << pin;
      last = kind;
    }
  }
  EXPECT_EQ(deck().count("enter Ball"), 0);  // the ball rolls under the volume
}

}  // namespace
}  // namespace pf::test

// Trigger volumes: enter and leave as the set of overlapping colliders changes from step to step,
// and silence when colliders go away.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "event_recorder.hpp"
#include "physics_harness.hpp"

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

// Ray casts through the physics world and through screen points, and pointer events on colliders.
#include <gtest/gtest.h>

#include "engine/core/camera.hpp"
#include "engine/core/scene.hpp"
#include "event_recorder.hpp"
#include "physics_harness.hpp"

namespace pf::test {
namespace {

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.load("camera")) << h.load_error(); }
  Vec2 screen_point(const Vec3& world) {
    const Vec3 p = Camera::main(h.scene())->world_to_screen(world, Vec2(720, 1280));
    return {p.x, p.y};
  }
  PhysicsHarness h;
};

TEST_F(RaycastTest, AScreenRayHitsTheObjectThereAtItsSurface) {
  const auto hit = h.world().raycast_from_screen(h.scene(), screen_point({1, 0.5f, 0}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), &h.object("Target"));
  EXPECT_FALSE(hit->body);
  // The ray from the camera at (0, 1, -10) towards the box centre meets its front face z = -0.5.
  const Vec3 from(0, 1, -10);
  const Vec3 dir = glm::normalize(Vec3(1, 0.5f, 0) - from);
  const float t = (-0.5f - from.z) / dir.z;
  EXPECT_NEAR(glm::distance(hit->point, from + dir * t), 0, 2e-3f);
  EXPECT_NEAR(hit->distance, t, 2e-3f);
  EXPECT_NEAR(glm::distance(hit->normal, Vec3(0, 0, -1)), 0, 1e-3f);
  EXPECT_EQ(hit->collider.object().get(), &h.object("Target"));
}

TEST_F(RaycastTest, HitsTriggersAndNamesTheChildColliderOfABody) {
  const auto sensor = h.world().raycast_from_screen(h.scene(), screen_point({-2, 0.5f, 0}));
  ASSERT_TRUE(sensor);
  EXPECT_EQ(sensor->object.get(), &h.object("Sensor"));
  for (const char* part : {"Upper", "Lower"}) {
    const auto hit = h.world().raycast_from_screen(h.scene(), screen_point(h.object(part).position()));
    ASSERT_TRUE(hit) << part;
    EXPECT_EQ(hit->object.get(), &h.object(part));
    EXPECT_EQ(hit->body.get(), &h.object("Body"));
  }
}

TEST_F(RaycastTest, StopsAtItsLengthAndMissesEmptySpace) {
  const Ray ray{{0, 1, -10}, glm::normalize(Vec3(1, -0.5f, 10))};
  EXPECT_FALSE(h.world().raycast(ray, 5.0f));
  EXPECT_TRUE(h.world().raycast(ray, 20.0f));
  EXPECT_FALSE(h.world().raycast_from_screen(h.scene(), {5, 5}));  // the top-left corner sees sky
}

TEST_F(RaycastTest, FollowsMovedAndRemovedColliders) {
  h.object("Target").set_position({1, 0.5f, 30});
  h.frames(1);
  auto hit = h.world().raycast_from_screen(h.scene(), screen_point({1, 0.5f, 30}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object.get(), &h.object("Target"));
  h.object("Target").set_active(false);
  EXPECT_FALSE(h.world().raycast_from_screen(h.scene(), screen_point({1, 0.5f, 30})));
  h.object("Target").set_active(true);
  EXPECT_TRUE(h.world().raycast_from_screen(h.scene(), screen_point({1, 0.5f, 30})));
}

TEST_F(RaycastTest, ARepeatedCastSeesWhatMovedSinceTheLast) {
  const Vec2 at = screen_point({0, 3.5f, 0});  // the body's upper sphere
  const auto first = h.world().raycast_from_screen(h.scene(), at);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->object.get(), &h.object("Upper"));
  const auto again = h.world().raycast_from_screen(h.scene(), at);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->point, first->point);
  // Carried off sideways by its own velocity: the same ray now passes where it was.
  h.body("Body").set_velocity({5, 0, 0});
  h.frames(30);
  const auto after = h.world().raycast_from_screen(h.scene(), at);
  EXPECT_TRUE(!after || after->object.get() != &h.object("Upper"));
}

// The same ray every frame, as the pointer's pick casts it, while a body flies across it and on:
// each answer is the one a fresh cast gives (a cast of another ray in between makes the next one
// fresh), before, during and after the body blocks the target.
TEST_F(RaycastTest, ARepeatedCastAgreesWithAFreshOneWhileABodyFliesAcrossTheRay) {
  const Vec2 at = screen_point({1, 0.5f, 0});  // the target's centre; the ray passes (0.8, 0.6, -2)
  const Vec2 elsewhere = screen_point({-2, 0.5f, 0});
  h.object("Body").set_position({-3, 1.1f, -2});  // its lower sphere level with the ray at z -2
  h.frames(1);
  h.body("Body").set_velocity({6, 0, 0});
  int blocked = 0, clear = 0;
  for (int frame = 0; frame < 90; ++frame) {
    h.frames(1);
    const auto repeated = h.world().raycast_from_screen(h.scene(), at);
    h.world().raycast_from_screen(h.scene(), elsewhere);
    const auto fresh = h.world().raycast_from_screen(h.scene(), at);
    ASSERT_EQ(repeated.has_value(), fresh.has_value()) << "frame " << frame;
    if (!fresh) continue;
    EXPECT_EQ(repeated->object.get(), fresh->object.get()) << "frame " << frame;
    EXPECT_EQ(repeated->point, fresh->point) << "frame " << frame;
    EXPECT_EQ(repeated->normal, fresh->normal) << "frame " << frame;
    (fresh->object.get() == &h.object("Lower") ? blocked : clear) += 1;
  }
  EXPECT_GT(blocked, 0);  // the body did cross the ray
  EXPECT_GT(clear, 0);
}

TEST_F(RaycastTest, PointerEventsReachTheObjectUnderThePointer) {
  auto& target = h.component<EventRecorder>("Target");
  const Vec2 on = screen_point({1, 0.5f, 0});
  h.input().feed_pointer_move(on);
  h.frames(1);
  h.input().feed_pointer_button(true, on);
  h.frames(1);
  h.input().feed_pointer_move({5, 5});
  h.frames(1);
  h.input().feed_pointer_button(false, {5, 5});
  h.frames(1);
  EXPECT_EQ(target.events,
            (std::vector<std::string>{"pointer_enter", "pointer_down", "pointer_exit", "pointer_up"}));
}

// The pointer's pick answers for objects with a pointer moment to be told: a ray that reaches the
// bounds of none of them picks nothing, while one that does still stops at the first collider.
TEST_F(RaycastTest, ThePickIsForObjectsWithPointerMomentsAndStopsAtTheFirstCollider) {
  EXPECT_TRUE(h.engine().types().find("EventRecorder")->takes_pointer);
  EXPECT_FALSE(h.engine().types().find("BoxCollider")->takes_pointer);
  struct Case {
    Vec3 at;
    const char* picked;  // null: nothing
    const char* struck;  // what a plain ray cast there meets
  };
  const Case cases[] = {
      {{1, 0.5f, 0}, "Target", "Target"},
      {{-2, 0.5f, 0}, nullptr, "Sensor"},
      {{0, 3.5f, 0}, nullptr, "Upper"},
      {{-6, -4, 0}, nullptr, nullptr},
  };
  auto name_of = [](const std::optional<RaycastHit>& hit) {
    return hit && hit->object.get() ? hit->object.get()->name() : std::string("nothing");
  };
  for (const Case& c : cases) {
    const Vec2 at = screen_point(c.at);
    EXPECT_EQ(name_of(h.world().pick_from_screen(h.scene(), at)), c.picked ? c.picked : "nothing");
    EXPECT_EQ(name_of(h.world().raycast_from_screen(h.scene(), at)), c.struck ? c.struck : "nothing");
  }

  // A body in front of the target takes the pick: the target is not told the pointer is over it.
  const Vec2 on_target = screen_point({1, 0.5f, 0});
  h.object("Body").set_position({0.8f, 1.1f, -2});  // its lower sphere on the ray to the target
  h.frames(1);
  EXPECT_EQ(name_of(h.world().pick_from_screen(h.scene(), on_target)), "Lower");
  h.input().feed_pointer_move(on_target);
  h.frames(1);
  EXPECT_TRUE(h.component<EventRecorder>("Target").events.empty());

  // Given a pointer moment of its own, the sensor is picked.
  Object& sensor = h.object("Sensor");
  sensor.add_component(h.engine().types().make("EventRecorder"));
  h.scene().awaken(sensor);
  EXPECT_EQ(name_of(h.world().pick_from_screen(h.scene(), screen_point({-2, 0.5f, 0}))), "Sensor");
}

}  // namespace
}  // namespace pf::test

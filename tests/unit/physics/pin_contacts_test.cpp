// A turned hull of spheres (the pin): its exact outline distance and its contacts with a sphere (the
// ball), each against a brute-force reference from the shapes' support points; pins at rest on pins
// and beside moving bodies.
#include <gtest/gtest.h>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>
#include <memory>

#include "engine/physics/turned_spheres_sphere_algorithm.hpp"
#include "engine/physics/turned_spheres_shape.hpp"
#include "physics_harness.hpp"
#include "scene_file.hpp"

namespace pf::test {
namespace {

const std::vector<TurnedSphere> kPin = {{0.1f, 0.35f, 0.1f}, {0.9f, 0.35f, 0.1f}, {1.71f, 0, 0.9075f}, {5.145f, 0, 0.4845f}};

// Directions spread evenly over the sphere.
std::vector<btVector3> directions(int n) {
  std::vector<btVector3> out;
  for (int i = 0; i < n; ++i) {
    const double z = 1 - 2 * (i + 0.5) / n, r = std::sqrt(1 - z * z), a = i * 2.399963;
    out.emplace_back(static_cast<btScalar>(r * std::cos(a)), static_cast<btScalar>(z), static_cast<btScalar>(r * std::sin(a)));
  }
  return out;
}

// The signed distance between two convex shapes, by brute force from their support points: the
// widest gap between them along any direction n (below 0: the least they must move apart), found
// over a spread of directions and then refined by small turns of the best.
struct Gap {
  double distance;
  btVector3 normal;  // from b toward a
};
template <class ReachA, class ReachB>
Gap brute_gap(const ReachA& reach_a, const ReachB& reach_b) {
  auto gap = [&](const btVector3& n) { return -static_cast<double>(reach_a(-n)) - reach_b(n); };
  Gap best{-1e9, btVector3(0, 1, 0)};
  for (const btVector3& n : directions(4000)) {
    const double g = gap(n);
    if (g > best.distance) best = {g, n};
  }
  // The gap is a ridge where two spheres' reaches cross: each step tries turns all around.
  for (btScalar step = 0.05f; step > 1e-5f;) {
    btVector3 u, v;
    btPlaneSpace1(best.normal, u, v);
    bool better = false;
    for (int k = 0; k < 24; ++k) {
      const btScalar a = static_cast<btScalar>(k) * 0.2618f;
      const btVector3 n = (best.normal + (u * std::cos(a) + v * std::sin(a)) * step).normalized();
      const double g = gap(n);
      if (g > best.distance) {
        best = {g, n};
        better = true;
      }
    }
    if (!better) step *= 0.5f;
  }
  return best;
}

// How far a shape reaches along n, placed at `pose`.
auto reach_of(const btConvexShape& shape, const btTransform& pose) {
  return [&shape, pose](const btVector3& n) {
    const btVector3 local = pose.getBasis().transpose() * n;
    return (pose * shape.localGetSupportingVertex(local)).dot(n);
  };
}
auto reach_of_point(const btVector3& p) {
  return [p](const btVector3& n) { return p.dot(n); };
}

TEST(TurnedOutline, DistanceOfPointsInsideAndOutIsThatOfTheHull) {
  const TurnedSpheresShape pin(kPin, {0, 0, 0}, {0, 1, 0}, 0.04f);
  const btTransform at_rest = btTransform::getIdentity();
  int inside = 0;
  for (int i = 0; i < 120; ++i) {
    // Points in a box about the pin, near its surface and deep in it, on its axis among them.
    const btScalar x = 2.4f * std::sin(i * 1.7f), y = -0.6f + 6.9f * static_cast<btScalar>(i % 23) / 22, z = (i % 5 == 0) ? 0 : 1.3f * std::cos(i * 2.3f);
    const btVector3 p(x * (i % 7 == 0 ? 0.0f : 1.0f), y, z);
    const SurfaceDistance d = pin.distance_to(p);
    const Gap want = brute_gap(reach_of_point(p), reach_of(pin, at_rest));
    // (Deep inside, the brute force's climb stalls on the ridges where two spheres' reaches
    // cross, a few thousandths short; contacts are never so deep.)
    if (want.distance > -0.3) {
      EXPECT_NEAR(d.distance, want.distance, 2e-3) << "at " << p.x() << " " << p.y() << " " << p.z();
    } else {
      EXPECT_LT(d.distance, -0.29);
    }
    EXPECT_NEAR((p - d.on_surface).length(), std::abs(d.distance), 1e-4);
    if (want.distance > 0.05) {  // (deep inside, on the axis, every way out is as near)
      EXPECT_GT(d.normal.dot(want.normal), 0.99f) << "at " << p.x() << " " << p.y() << " " << p.z();
    }
    inside += d.distance < 0;
  }
  EXPECT_GT(inside, 5);
}

// The contact points the dispatcher's algorithm finds for a pair in one pass: the deepest.
struct Found {
  int points = 0;
  btScalar distance = 1e9f;
  btVector3 normal{0, 0, 0};  // on b, toward a
};
Found contacts(const btCollisionShape& a, const btTransform& pose_a, const btCollisionShape& b, const btTransform& pose_b) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  use_turned_spheres_sphere_contacts(dispatcher);
  btCollisionObject object_a, object_b;
  object_a.setCollisionShape(const_cast<btCollisionShape*>(&a));
  object_b.setCollisionShape(const_cast<btCollisionShape*>(&b));
  object_a.setWorldTransform(pose_a);
  object_b.setWorldTransform(pose_b);
  btCollisionObjectWrapper wrap_a(nullptr, &a, &object_a, pose_a, -1, -1), wrap_b(nullptr, &b, &object_b, pose_b, -1, -1);
  btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wrap_a, &wrap_b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(&wrap_a, &wrap_b);
  btDispatcherInfo info;
  algorithm->processCollision(&wrap_a, &wrap_b, info, &result);
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  Found f;
  for (int m = 0; m < manifolds.size(); ++m) {
    const bool flipped = manifolds[m]->getBody0() != &object_a;
    for (int i = 0; i < manifolds[m]->getNumContacts(); ++i) {
      const btManifoldPoint& p = manifolds[m]->getContactPoint(i);
      ++f.points;
      if (p.getDistance() < f.distance) f = {f.points, p.getDistance(), flipped ? -p.m_normalWorldOnB : p.m_normalWorldOnB};
    }
  }
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
  return f;
}

btTransform pose(const btVector3& axis_turn, btScalar angle, const btVector3& at) {
  return btTransform(btQuaternion(axis_turn.normalized(), angle), at);
}

TEST(BallOnPin, ContactIsTheSphereCentresDistanceLessItsRadius) {
  const TurnedSpheresShape pin(kPin, {0, -2.25f, 0}, {0, 1, 0}, 0.04f);
  const btSphereShape ball(1.635f);
  const btTransform pin_pose = pose({1, 0, 0.4f}, 0.7f, {0.3f, 0, 0});
  for (const btVector3& at : {btVector3(2.5f, 0, 0), btVector3(2.4f, 1.2f, 0.5f), btVector3(0.5f, 4.2f, 2.0f),
                              btVector3(-1, -3.5f, -1.5f), btVector3(5, 5, 5)}) {
    const Gap want = brute_gap(reach_of(ball, btTransform(btQuaternion::getIdentity(), at)), reach_of(pin, pin_pose));
    for (const bool swapped : {false, true}) {
      const btTransform ball_pose(btQuaternion::getIdentity(), at);
      const Found f = swapped ? contacts(ball, ball_pose, pin, pin_pose) : contacts(pin, pin_pose, ball, ball_pose);
      if (want.distance > 0.1) {
        EXPECT_EQ(f.points, 0) << "apart by " << want.distance;
        continue;
      }
      // Near enough to touch soon, within the reach of a contact, it may be found; touching, it is.
      if (want.distance > 0.01 && f.points == 0) continue;
      ASSERT_EQ(f.points, 1) << "gap " << want.distance;
      EXPECT_NEAR(f.distance, want.distance, 2e-3);
      const btVector3 expected = swapped ? want.normal : -want.normal;
      EXPECT_GT(f.normal.dot(expected), 0.999f);
    }
  }
}

const char* kPinBody = R"("components": [
      {"type": "RigidBody", "mass": 1.5, "center_of_mass": [0, 2.25, 0]},
      {"type": "StackedCollider", "sphere_rings": [[0.1, 0.1, 0.35], [0.1, 0.9, 0.35]],
       "sphere_hull": [[0.9075, 1.71], [0.4845, 5.145]], "gyration": [1.85, 0.72]}])";

std::string lane_scene(const std::string& objects) {
  return std::string(R"({"settings": {"gravity": [0, -147.15, 0], "units_per_metre": 15, "sleep_time": 0.5}, "objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40], "friction": 0.6, "rolling_friction": 0.3}]},
    )") + objects + "]}";
}

// A pin let fall across a lying one never sinks into it, from the first touch to rest.
TEST(PinOnPin, APinFallingOnALyingOneNeverSinksIntoIt) {
  SceneFile file(lane_scene(std::string(R"({"name": "Under", "position": [-2.5, 0.95, 0], "rotation": [0, 0, -90], )") + kPinBody +
                            R"(}, {"name": "Over", "position": [0.9, 1.6, -4.5], "rotation": [75, 0, 0], )" + kPinBody + "}"));
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  const TurnedSpheresShape pin(kPin, {0, 0, 0}, {0, 1, 0}, 0.04f);
  auto pose_of = [&](const char* name) {
    const Object& o = h.object(name);
    const Vec3 p = o.position();
    const Quat q = o.rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
  };
  double closest = 1e9;
  for (int i = 0; i < 36; ++i) {
    h.frames(5);
    const Gap gap = brute_gap(reach_of(pin, pose_of("Over")), reach_of(pin, pose_of("Under")));
    closest = std::min(closest, gap.distance);
    EXPECT_GT(gap.distance, -0.04) << "sunk into the pin under it at frame " << (i + 1) * 5;
  }
  EXPECT_LT(closest, 0.04) << "never touched";
  EXPECT_LT(glm::length(h.body("Over").velocity()), 0.1f);
}

// A pin lying still sleeps though a body within its bounds keeps moving, so long as they do not
// touch: here a ball spinning in place beside its belly.
TEST(PinOnPin, APinAtRestSleepsBesideAMovingBodyItDoesNotTouch) {
  SceneFile file(lane_scene(std::string(R"({"name": "Pin", "position": [-2.5, 0.9075, 0], "rotation": [0, 0, -90], )") + kPinBody +
                            R"(}, {"name": "Ball", "position": [-0.79, 0.25, 1.15], "components": [
                               {"type": "SphereCollider", "radius": 0.25}, {"type": "RigidBody", "mass": 1}]})"));
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  h.frames(2);
  h.body("Ball").set_angular_velocity(Vec3(0, 20, 0));
  h.frames(90);  // 1.5 s
  EXPECT_FALSE(h.body("Ball").is_sleeping()) << "the ball should still spin";
  EXPECT_TRUE(h.body("Pin").is_sleeping());
}

}  // namespace
}  // namespace pf::test

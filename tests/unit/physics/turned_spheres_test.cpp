// A turned hull of spheres (the pin's shape): where Bullet finds its surface, what it weighs, and
// how it stands, lies and meets a box's edge on the lane's boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/object.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_hull_piece.hpp"
#include "engine/physics/turned_spheres_shape.hpp"
#include "physics_harness.hpp"
#include "scene_file.hpp"

namespace pf::test {
namespace {

constexpr double kPi = std::numbers::pi;

// The farthest reach of the spheres and rings along d, from points on their surfaces, finely
// sampled around each ring.
btScalar sampled_reach(const TurnedSpheresShape& shape, const btVector3& d) {
  btVector3 u, v;
  btPlaneSpace1(shape.axis(), u, v);
  btScalar best = -1e9f;
  for (const TurnedSphere& s : shape.spheres()) {
    const btVector3 centre = shape.origin() + shape.axis() * s.along;
    const int around = s.ring > 0 ? 3600 : 1;
    for (int k = 0; k < around; ++k) {
      const btScalar a = static_cast<btScalar>(2 * kPi * k / around);
      const btVector3 c = centre + (u * std::cos(a) + v * std::sin(a)) * s.ring;
      best = std::max(best, c.dot(d) + s.radius);
    }
  }
  return best;
}

struct ShapeCase {
  const char* name;
  std::vector<TurnedSphere> spheres;
  btTransform moved;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class TurnedSupport : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TurnedSupport, IsTheFarthestPointOfItsSpheresAndRingsInEveryDirection) {
  const ShapeCase& c = GetParam();
  const TurnedSpheresShape original(c.spheres, {0, 0, 0}, {0, 1, 0}, 0.04f);
  const std::unique_ptr<TurnedSpheresShape> shape = original.moved(c.moved);
  for (int i = 0; i < 300; ++i) {
    // Directions spread over the sphere, the poles and the equator among them.
    const double z = 1 - 2 * (i + 0.5) / 300, r = std::sqrt(1 - z * z), a = i * 2.39996;
    const btVector3 d(static_cast<btScalar>(r * std::cos(a)), static_cast<btScalar>(z), static_cast<btScalar>(r * std::sin(a)));
    for (const btVector3& dir : {d, btVector3(0, 1, 0), btVector3(0, -1, 0), btVector3(1, 0, 0)}) {
      const btVector3 p = shape->localGetSupportingVertex(dir);
      const btScalar want = sampled_reach(*shape, dir);
      EXPECT_NEAR(p.dot(dir), want, 2e-3f) << "direction " << dir.x() << " " << dir.y() << " " << dir.z();
    }
  }
}

btTransform turned_and_moved() {
  return btTransform(btQuaternion(btVector3(1, 0.3f, -0.5f).normalized(), 1.1f), btVector3(2, -1, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TurnedSupport,
    ::testing::Values(ShapeCase{"OneSphere", {{0.5f, 0, 1}}, btTransform::getIdentity()},
                      ShapeCase{"TwoSpheres", {{0, 0, 1}, {3, 0, 0.4f}}, btTransform::getIdentity()},
                      ShapeCase{"RingUnderASphere", {{0.1f, 0.4f, 0.1f}, {1.5f, 0, 0.9f}}, btTransform::getIdentity()},
                      ShapeCase{"PinTurnedAndMoved",
                                {{0.1f, 0.35f, 0.1f}, {0.9f, 0.35f, 0.1f}, {1.71f, 0, 0.9075f}, {5.145f, 0, 0.4845f}},
                                turned_and_moved()}));

struct WeightCase {
  const char* name;
  std::vector<TurnedSphere> spheres;
  double volume, centroid_y, inertia_across, inertia_along;  // inertia per unit mass about the centroid
  friend void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }
};

class SphereHullWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(SphereHullWeight, IsThatOfTheSolidTheSpheresWrap) {
  const WeightCase& c = GetParam();
  const ShapePiece p = sphere_hull_piece(c.spheres, btTransform::getIdentity(), 0.04f);
  EXPECT_NEAR(p.volume, c.volume, 0.01 * c.volume);
  EXPECT_NEAR(p.centroid.y(), c.centroid_y, 0.01);
  EXPECT_NEAR(p.unit_inertia[0][0], c.inertia_across, 0.02 * c.inertia_across);
  EXPECT_NEAR(p.unit_inertia[2][2], c.inertia_across, 0.02 * c.inertia_across);
  EXPECT_NEAR(p.unit_inertia[1][1], c.inertia_along, 0.02 * c.inertia_along);
}

// A capsule of radius 0.5 and a 2 m middle: a cylinder and a sphere's two halves.
WeightCase capsule() {
  const double r = 0.5, l = 2, vc = kPi * r * r * l, vs = 4.0 / 3 * kPi * r * r * r, v = vc + vs;
  const double along = (vc * r * r / 2 + vs * 0.4 * r * r) / v;
  // Each half sphere's centroid sits 3r/8 from its flat face, its inertia about that face 2r^2/5.
  const double across = (vc * (r * r / 4 + l * l / 12) + vs * (0.4 * r * r + l * l / 4 + 3 * r * l / 8)) / v;
  return {"Capsule", {{0, 0, 0.5f}, {2, 0, 0.5f}}, v, 1, across, along};
}

// A ring's hull is a disc with a round rim (Pappus: the rim's half circle swept about the axis).
WeightCase round_rimmed_disc() {
  const double big = 1, r = 0.25;
  const double core = kPi * big * big * 2 * r;
  const double rim = 2 * kPi * (big + 4 * r / (3 * kPi)) * kPi * r * r / 2;
  return {"RoundRimmedDisc", {{0, 1, 0.25f}}, core + rim, 0, 0, 0};
}

INSTANTIATE_TEST_SUITE_P(Solids, SphereHullWeight,
                         ::testing::Values(WeightCase{"Sphere", {{1, 0, 1}}, 4.0 / 3 * kPi, 1, 0.4, 0.4}, capsule()));

TEST(SphereHullWeight, ARingWeighsItsRoundRimmedDisc) {
  const WeightCase c = round_rimmed_disc();
  const ShapePiece p = sphere_hull_piece(c.spheres, btTransform::getIdentity(), 0.04f);
  EXPECT_NEAR(p.volume, c.volume, 0.01 * c.volume);
  EXPECT_NEAR(p.centroid.y(), 0, 0.01);
  EXPECT_GT(p.unit_inertia[1][1], p.unit_inertia[0][0]) << "a flat disc turns harder about its axis";
}

// The weight of a solid is kept between pieces made of the same spheres: a pin twice the size,
// made between two of the rack's, weighs as its own size says, and the next pin of the rack's size
// weighs exactly what the first did.
TEST(SphereHullWeight, IsKeptOnlyForTheSameSpheres) {
  auto pin = [](btScalar scale) {
    return std::vector<TurnedSphere>{
        {0.1f * scale, 0.35f * scale, 0.1f * scale}, {0.9f * scale, 0.35f * scale, 0.1f * scale},
        {1.71f * scale, 0, 0.9075f * scale}, {5.145f * scale, 0, 0.4845f * scale}};
  };
  const ShapePiece first = sphere_hull_piece(pin(1), btTransform::getIdentity(), 0.04f);
  const ShapePiece twice = sphere_hull_piece(pin(2), btTransform(btQuaternion::getIdentity(), btVector3(0, 3, 0)), 0.04f);
  const ShapePiece again = sphere_hull_piece(pin(1), btTransform::getIdentity(), 0.02f);
  EXPECT_NEAR(twice.volume, 8 * first.volume, 1e-3 * 8 * first.volume);
  EXPECT_NEAR(twice.centroid.y(), 2 * first.centroid.y(), 1e-3 * 2 * first.centroid.y());
  EXPECT_NEAR(twice.unit_inertia[0][0], 4 * first.unit_inertia[0][0], 1e-3 * 4 * first.unit_inertia[0][0]);
  EXPECT_NEAR(twice.unit_inertia[1][1], 4 * first.unit_inertia[1][1], 1e-3 * 4 * first.unit_inertia[1][1]);
  EXPECT_EQ(twice.local.getOrigin().y(), 3) << "the piece keeps its own place";
  EXPECT_EQ(again.volume, first.volume);
  EXPECT_EQ(again.centroid, first.centroid);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(again.unit_inertia[i], first.unit_inertia[i]);
  EXPECT_EQ(again.shape->getMargin(), 0.02f) << "each piece has a shape of its own, with its own margin";
}

// The pin of the game's rack, on boxes of the lane.
const char* kPin = R"("components": [
      {"type": "RigidBody", "mass": 1.5, "center_of_mass": [0, 2.25, 0]},
      {"type": "StackedCollider", "sphere_rings": [[0.1, 0.1, 0.35], [0.1, 0.9, 0.35]],
       "sphere_hull": [[0.9075, 1.71], [0.4845, 5.145]], "gyration": [1.85, 0.72]}])";
const std::vector<std::pair<float, float>> kPinSpheres = {{1.71f, 0.9075f}, {5.145f, 0.4845f}};  // along, radius
const std::vector<float> kPinRings = {0.1f, 0.9f};  // along; each of tube 0.1 at 0.35 from the axis

// How deep the pin's hull reaches below height y where x is below x_end (finely blended spheres
// between each two on its axis, and its foot ring).
float depth_below(const Object& pin, float y, float x_end) {
  const Vec3 foot = pin.position();
  const Vec3 axis = pin.rotation() * Vec3(0, 1, 0);
  float deepest = -1e9f;
  auto sphere = [&](float along, float radius, float ring) {
    const Vec3 c = foot + axis * along;
    // The ring's lowest point: across the axis, straight down as far as the ring lets it.
    Vec3 down = Vec3(0, -1, 0) - axis * glm::dot(Vec3(0, -1, 0), axis);
    const float len = glm::length(down);
    const Vec3 p = len > 1e-5f ? c + down / len * ring : c;
    if (p.x < x_end) deepest = std::max(deepest, y - (p.y - radius));
  };
  for (float along : kPinRings) sphere(along, 0.1f, 0.35f);
  for (size_t i = 0; i + 1 < kPinSpheres.size(); ++i)
    for (int k = 0; k <= 400; ++k) {
      const float t = static_cast<float>(k) / 400;
      sphere(kPinSpheres[i].first + (kPinSpheres[i + 1].first - kPinSpheres[i].first) * t,
             kPinSpheres[i].second + (kPinSpheres[i + 1].second - kPinSpheres[i].second) * t, 0);
    }
  return deepest;
}

struct RestCase {
  const char* name;
  const char* pose;     // the pin's position and rotation in the scene
  float floor_end;      // the floor box ends at this x
  bool upright;         // comes to rest standing
  friend void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }
};

class PinOnABox : public ::testing::TestWithParam<RestCase> {};

TEST_P(PinOnABox, ComesToRestOnItsOutlineNeitherSunkNorFloating) {
  const RestCase& c = GetParam();
  const float half = 20;
  SceneFile file(std::string(R"({"settings": {"gravity": [0, -147.15, 0], "units_per_metre": 15}, "objects": [
    {"name": "Floor", "position": [)") + std::to_string(c.floor_end - half) + R"(, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Pin", )" + c.pose + ", " + kPin + "}]}");
  PhysicsHarness h;
  ASSERT_TRUE(h.load(file.path())) << h.load_error();
  h.frames(240);
  const Object& pin = h.object("Pin");
  EXPECT_LT(glm::length(h.body("Pin").velocity()), 0.05f);
  const float depth = depth_below(pin, 0, c.floor_end);
  EXPECT_LT(depth, 0.03f) << "sunk into the box";
  EXPECT_GT(depth, -0.03f) << "floating above it";
  const float up = (pin.rotation() * Vec3(0, 1, 0)).y;
  if (c.upright) EXPECT_GT(up, 0.999f);
  else EXPECT_LT(std::abs(up), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, PinOnABox,
    ::testing::Values(
        RestCase{"Standing", R"("position": [0, 0.05, 0])", 20, true},
        RestCase{"Lying", R"("position": [-2, 1.2, 0], "rotation": [0, 0, -90])", 20, false},
        // Its head out over the box's edge, which meets the hull between the spheres of its neck.
        RestCase{"HeadOverAnEdge", R"("position": [-3.5, 1.2, 0], "rotation": [0, 0, -90])", 0.6f, false}));

// The hull carries the body's frame in its axis: the centre of mass stays where the body says.
TEST(PinOnABox, AFootWeightedPinRightsItselfAndAPinWeightedAtItsBellyTopples) {
  for (const auto& [center, rights] : {std::pair{"[0, 0.2, 0]", true}, std::pair{"[0, 2.25, 0]", false}}) {
    SceneFile file(std::string(R"({"settings": {"gravity": [0, -147.15, 0], "units_per_metre": 15}, "objects": [
      {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
      {"name": "Pin", "position": [0, 0.2, 0], "rotation": [0, 0, 14], "components": [
        {"type": "RigidBody", "mass": 1.5, "center_of_mass": )") + center + R"(},
        {"type": "StackedCollider", "sphere_rings": [[0.1, 0.1, 0.35], [0.1, 0.9, 0.35]],
         "sphere_hull": [[0.9075, 1.71], [0.4845, 5.145]]}]}]})");
    PhysicsHarness h;
    ASSERT_TRUE(h.load(file.path())) << h.load_error();
    h.frames(240);
    const float up = (h.object("Pin").rotation() * Vec3(0, 1, 0)).y;
    if (rights)
      EXPECT_GT(up, 0.99f) << center;
    else
      EXPECT_LT(up, 0.5f) << center;
  }
}

}  // namespace
}  // namespace pf::test

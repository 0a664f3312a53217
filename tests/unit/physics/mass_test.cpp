// Mass distribution of collider pieces: exact hull volumes and inertia, parallel axes, and the
// centre of mass bodies get.
#include <gtest/gtest.h>

#include "engine/physics/hull_piece.hpp"
#include "engine/physics/lathe_collider.hpp"
#include "engine/physics/mass_frame.hpp"
#include "physics_harness.hpp"

namespace pf::test {
namespace {

std::vector<btVector3> cube(btScalar side, const btVector3& at) {
  std::vector<btVector3> p;
  for (int i = 0; i < 8; ++i)
    p.push_back(at + btVector3(i & 1 ? side : 0, i & 2 ? side : 0, i & 4 ? side : 0));
  return p;
}

TEST(HullPiece, HasTheExactVolumeCentroidAndInertiaOfItsHull) {
  const ShapePiece p = hull_piece(cube(2, {1, 0, 0}), btTransform::getIdentity());
  EXPECT_NEAR(p.volume, 8, 1e-5);
  EXPECT_NEAR((p.centroid - btVector3(2, 1, 1)).length(), 0, 1e-5);
  // A solid cube of side a: a^2 / 6 per unit mass about each axis through its centre.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(p.unit_inertia[i][j], i == j ? 4.0 / 6 : 0, 1e-5) << i << j;
}

TEST(HullPiece, ALatheRingHullHasTheVolumeOfItsCylinder) {
  std::vector<btVector3> ring;
  append_ring(ring, 0.5f, 0, 64, {1, 1, 1});
  append_ring(ring, 0.5f, 2, 64, {1, 1, 1});
  const ShapePiece p = hull_piece(ring, btTransform::getIdentity());
  EXPECT_NEAR(p.volume, 3.14159 * 0.25 * 2, 0.01);
  EXPECT_NEAR(p.centroid.y(), 1, 1e-4);
  EXPECT_NEAR(p.unit_inertia[1][1], 0.25 / 2, 0.002);  // m r^2 / 2 about the axis
}

// A lathe collider is one hull per run of its profile that turns into a convex solid, split where
// the outline bends outward again, and its pieces hold the whole turned volume between them.
struct LatheCase {
  const char* name;
  std::vector<Vec2> profile;
  size_t pieces;
};

class LathePieces : public ::testing::TestWithParam<LatheCase> {};

TEST_P(LathePieces, FollowTheProfileWithAsFewHullsAsItNeeds) {
  LatheCollider lathe;
  lathe.profile = GetParam().profile;
  lathe.segments = 64;
  std::vector<ShapePiece> pieces;
  lathe.build_pieces(pieces, {1, 1, 1});
  ASSERT_EQ(pieces.size(), GetParam().pieces);
  // The turned volume: a frustum between each pair of points, pi h (r1^2 + r1 r2 + r2^2) / 3.
  double expected = 0, got = 0;
  const auto& pr = GetParam().profile;
  for (size_t i = 1; i < pr.size(); ++i) {
    const double h = pr[i].y - pr[i - 1].y, a = pr[i - 1].x, b = pr[i].x;
    if (h > 0) expected += 3.14159265 * h * (a * a + a * b + b * b) / 3;
  }
  for (const ShapePiece& p : pieces) got += p.volume;
  EXPECT_NEAR(got, expected, 0.01 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, LathePieces,
    ::testing::Values(LatheCase{"Cylinder", {{0.5f, 0}, {0.5f, 2}}, 1},
                      LatheCase{"Barrel", {{0.3f, 0}, {0.5f, 1}, {0.3f, 2}}, 1},
                      LatheCase{"Hourglass", {{0.5f, 0}, {0.2f, 1}, {0.5f, 2}}, 2},
                      LatheCase{"Pin", {{0.387f, 0}, {0.78f, 0.9f}, {0.9075f, 1.71f}, {0.765f, 2.85f},
                                        {0.3825f, 3.81f}, {0.4845f, 5.145f}, {0.27f, 5.67f}}, 2},
                      LatheCase{"ATouchingPairLeftOut", {{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 2}}, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MassFrame, SharesMassByVolumeAndMovesInertiaToTheCentreOfMass) {
  // Two unit cubes 2 m apart on x, 3 kg in all: the centre between them, and each cube's own
  // inertia plus its mass times 1 m^2 about the y and z axes.
  const ShapePiece a = hull_piece(cube(1, {-0.5f, -0.5f, -0.5f}), btTransform::getIdentity());
  const ShapePiece b = hull_piece(cube(1, {-0.5f, -0.5f, -0.5f}), btTransform::getIdentity());
  const std::vector<PlacedPiece> pieces = {{&a, btTransform(btQuaternion::getIdentity(), {0, 0, 0})},
                                           {&b, btTransform(btQuaternion::getIdentity(), {2, 0, 0})}};
  const MassFrame f = mass_frame(pieces, 3, std::nullopt);
  EXPECT_NEAR((f.offset.getOrigin() - btVector3(1, 0, 0)).length(), 0, 1e-5);
  const btScalar own = 3.0f / 6;  // 3 kg of unit cubes
  btVector3 expected(own, own + 3, own + 3);
  // The principal axes may come in any order; compare the sorted moments.
  btVector3 got = f.inertia;
  std::array<btScalar, 3> g{got.x(), got.y(), got.z()}, e{expected.x(), expected.y(), expected.z()};
  std::sort(g.begin(), g.end());
  std::sort(e.begin(), e.end());
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(g[i], e[i], 1e-4);
  // A centre given by the scene wins over the automatic one.
  const MassFrame given = mass_frame(pieces, 3, btVector3(0, 0, 0));
  EXPECT_NEAR(given.offset.getOrigin().length(), 0, 1e-6);
}

}  // namespace
}  // namespace pf::test

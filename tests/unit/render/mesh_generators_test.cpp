// The procedural meshes: sound triangles, unit normals, outward winding (the renderer culls by it),
// closed surfaces, the documented sizes; and the checks on custom lathe profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/built_in_meshes.hpp"
#include "engine/render/lathe.hpp"

namespace pf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Positions welded on a fine grid, so the doubled seam and ring vertices count as one point.
std::tuple<int, int, int> weld(const Vec3& p) {
  return {static_cast<int>(std::lround(p.x * 1e4f)), static_cast<int>(std::lround(p.y * 1e4f)),
          static_cast<int>(std::lround(p.z * 1e4f))};
}

// Every directed edge once and its reverse once: closed and consistently wound.
void expect_closed(const MeshData& m, const std::string& what) {
  std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
  for (size_t t = 0; t < m.indices.size(); t += 3)
    for (int k = 0; k < 3; ++k) {
      const auto a = weld(m.vertices[m.indices[t + k]].position);
      const auto b = weld(m.vertices[m.indices[t + (k + 1) % 3]].position);
      ++edges[{a, b}];
    }
  int open = 0, doubled = 0;
  for (const auto& [e, n] : edges) {
    if (n > 1) ++doubled;
    if (!edges.count({e.second, e.first})) ++open;
  }
  EXPECT_EQ(open, 0) << what << ": edges with no triangle on the other side";
  EXPECT_EQ(doubled, 0) << what << ": edges wound the same way by two triangles";
}

// The volume enclosed, positive when the triangles wind outward.
float signed_volume(const MeshData& m) {
  double v = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
               c = m.vertices[m.indices[t + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

void expect_sound(const MeshData& m, const std::string& what) {
  ASSERT_FALSE(m.vertices.empty()) << what;
  ASSERT_FALSE(m.indices.empty()) << what;
  ASSERT_EQ(m.indices.size() % 3, 0u) << what;
  for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << what;
  for (const auto& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << what;
  int inward = 0, flat = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const auto& a = m.vertices[m.indices[t]];
    const auto& b = m.vertices[m.indices[t + 1]];
    const auto& c = m.vertices[m.indices[t + 2]];
    const Vec3 facet = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(facet) < 1e-9f) ++flat;
    if (glm::dot(facet, a.normal + b.normal + c.normal) <= 0) ++inward;
  }
  EXPECT_EQ(inward, 0) << what << ": triangles wound against their normals";
  EXPECT_EQ(flat, 0) << what << ": degenerate triangles";
}

struct BuiltIn {
  const char* name;
  Vec3 size;  // extent of the bounds
  bool closed;
  float volume;    // 0: not checked; the facets make it a few per cent less than the true solid's
  Vec3 centre{0};  // of the bounds
};

void PrintTo(const BuiltIn& c, std::ostream* out) {
  *out << c.name;
}

class BuiltInMeshTest : public ::testing::TestWithParam<BuiltIn> {};

TEST_P(BuiltInMeshTest, IsSoundClosedAndOfTheDocumentedSize) {
  const BuiltIn& c = GetParam();
  const auto m = make_built_in_mesh(c.name);
  ASSERT_TRUE(m.has_value());
  expect_sound(*m, c.name);
  if (c.closed) expect_closed(*m, c.name);
  const Vec3 extent = m->bounds_max - m->bounds_min;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(extent[i], c.size[i], 0.01f) << c.name << " axis " << i;
  // Centred on the origin; the pin stands on it.
  const Vec3 centre = (m->bounds_max + m->bounds_min) * 0.5f - c.centre;
  EXPECT_NEAR(glm::length(centre), 0.0f, 0.01f) << c.name;
  if (c.volume > 0) {
    EXPECT_NEAR(signed_volume(*m), c.volume, c.volume * 0.04f) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInMeshTest,
                         ::testing::Values(BuiltIn{"box", {1, 1, 1}, true, 1.0f},
                                           BuiltIn{"sphere", {1, 1, 1}, true, kPi / 6},
                                           BuiltIn{"cylinder", {1, 1, 1}, true, kPi * 0.25f},
                                           BuiltIn{"capsule", {1, 2, 1}, true, kPi * 0.25f + kPi / 6},
                                           BuiltIn{"plane", {10, 0, 10}, false, 0},
                                           BuiltIn{"torus", {1, 0.2f, 1}, true, 2 * kPi* kPi * 0.4f * 0.01f},
                                           BuiltIn{"pin", {0.318f, 1, 0.318f}, true, 0, {0, 0.5f, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BuiltInMeshes, EveryListedNameIsBuiltAndOthersAreNot) {
  for (auto name : kBuiltInMeshes) EXPECT_TRUE(make_built_in_mesh(name).has_value()) << name;
  EXPECT_FALSE(make_built_in_mesh("pyramid").has_value());
  EXPECT_FALSE(make_built_in_mesh("").has_value());
}

TEST(BuiltInMeshes, PlaneFacesUpWithItsTextureAlongXAndZ) {
  const auto m = make_built_in_mesh("plane");
  for (const auto& v : m->vertices) {
    EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    // u grows with x and v with z: a picture on the lane reads upright from behind it.
    EXPECT_NEAR(v.uv.x, v.position.x / 10 + 0.5f, 1e-6f);
    EXPECT_NEAR(v.uv.y, v.position.z / 10 + 0.5f, 1e-6f);
  }
}

TEST(BuiltInMeshes, PinIsWidestAtItsBellyAndNarrowAtItsNeck) {
  const auto& p = pin_profile();
  auto widest = std::max_element(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  EXPECT_LT(widest->y, 0.5f);  // the belly is in the lower half
  EXPECT_EQ(p.front().y, 0.0f);
  EXPECT_EQ(p.back(), Vec2(0, 1));
  float neck = 1;
  for (const Vec2 q : p)
    if (q.y > 0.5f && q.y < 0.8f) neck = std::min(neck, q.x);
  EXPECT_LT(neck, widest->x * 0.45f);
}

struct Lathe {
  const char* what;
  std::vector<Vec2> profile;
  int segments;
};

void PrintTo(const Lathe& c, std::ostream* out) {
  *out << c.what;
}

class CustomLatheTest : public ::testing::TestWithParam<Lathe> {};

TEST_P(CustomLatheTest, IsClosedAndWoundOutward) {
  const Lathe& c = GetParam();
  ASSERT_EQ(lathe_problem(c.profile, c.segments), "");
  const MeshData m = make_lathe(c.profile, c.segments);
  expect_sound(m, c.what);
  expect_closed(m, c.what);
  EXPECT_GT(signed_volume(m), 0.0f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, CustomLatheTest,
    ::testing::Values(Lathe{"capped_both_ends", {{0.3f, 0}, {0.5f, 0.5f}, {0.2f, 1}}, 12},
                      Lathe{"cone_to_a_point", {{0.5f, 0}, {0, 1}}, 3},
                      Lathe{"pole_to_pole", {{0, -1}, {0.4f, -0.5f}, {0.4f, 0.5f}, {0, 1}}, 16},
                      Lathe{"sharp_step", {{0.5f, 0}, {0.5f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.6f}}, 8},
                      Lathe{
                          "loop_counter_clockwise", {{1, 0}, {1.2f, 0}, {1.2f, 0.2f}, {1, 0.2f}, {1, 0}}, 10},
                      Lathe{"loop_clockwise", {{1, 0}, {1, 0.2f}, {1.2f, 0.2f}, {1.2f, 0}, {1, 0}}, 10}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(CustomLathe, KinksKeepHardEdgesAndSmoothBendsDoNot) {
  // A step: the flat ring at y = 0.2 must face straight up, not lean into the walls beside it.
  const MeshData m = make_lathe({{0.5f, 0}, {0.5f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.6f}}, 8);
  for (const auto& v : m.vertices)
    if (std::abs(v.position.y - 0.2f) < 1e-5f) {
      const float r = std::hypot(v.position.x, v.position.z);
      if (r > 0.25f && r < 0.45f) {
        EXPECT_NEAR(v.normal.y, 1.0f, 1e-4f);
      }
    }
  // The sphere's rings lean smoothly: no two vertices at one place with different normals.
  const auto sphere = make_built_in_mesh("sphere");
  std::map<std::tuple<int, int, int>, Vec3> seen;
  for (const auto& v : sphere->vertices) {
    auto [it, fresh] = seen.emplace(weld(v.position), v.normal);
    if (!fresh && std::abs(v.position.y) < 0.49f) {
      EXPECT_NEAR(glm::distance(it->second, v.normal), 0.0f, 1e-4f);
    }
  }
}

TEST(CustomLathe, ProblemsAreNamed) {
  const std::vector<Vec2> good = {{0.5f, 0}, {0.5f, 1}};
  struct Case {
    std::vector<Vec2> profile;
    int segments;
    const char* says;
  };
  const Case cases[] = {
      {{{0.5f, 0}}, 24, "at least two"},
      {good, 2, "segments"},
      {good, 257, "segments"},
      {{{0.5f, 0}, {-0.1f, 1}}, 24, "negative radius"},
      {{{0.5f, 0}, {NAN, 1}}, 24, "not finite"},
      {{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}}, 24, "the same"},
  };
  EXPECT_EQ(lathe_problem(good, 24), "");
  for (const Case& c : cases) {
    const std::string problem = lathe_problem(c.profile, c.segments);
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
  }
}

}  // namespace
}  // namespace pf

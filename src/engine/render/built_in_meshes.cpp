#include "engine/render/built_in_meshes.hpp"

#include <cmath>
#include <numbers>

#include "engine/render/lathe.hpp"

namespace pf {

// A quad of corners (-right - up), (right - up), (right + up), (-right + up) about a centre, with
// the texture upright for a viewer looking at its front.
static void add_quad(MeshData& m, const Vec3& centre, const Vec3& normal, const Vec3& right, const Vec3& up) {
  const uint32_t a = m.add(centre - right - up, normal, Vec2(0, 0));
  const uint32_t b = m.add(centre + right - up, normal, Vec2(1, 0));
  const uint32_t c = m.add(centre + right + up, normal, Vec2(1, 1));
  const uint32_t d = m.add(centre - right + up, normal, Vec2(0, 1));
  m.triangle_facing(a, b, c, normal);
  m.triangle_facing(a, c, d, normal);
}

static MeshData make_box() {
  MeshData m;
  for (const Vec3 n :
       {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
    // Upright on the sides; on the top and bottom, the image's top lies towards +z.
    const Vec3 up = n.y != 0 ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // The engine is left-handed: a viewer looking along -n with `up` up has cross(up, -n) on the right.
    const Vec3 right = glm::cross(up, -n);
    add_quad(m, n * 0.5f, n, right * 0.5f, up * 0.5f);
  }
  m.compute_bounds();
  return m;
}

static MeshData make_plane() {
  MeshData m;
  add_quad(m, Vec3(0), Vec3(0, 1, 0), Vec3(5, 0, 0), Vec3(0, 0, 5));
  m.compute_bounds();
  return m;
}

// A quarter or half circle of `steps` segments from angle a0 to a1 (radians), as (radius, y).
static void arc(std::vector<Vec2>& out, Vec2 centre, float radius, float a0, float a1, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    const Vec2 p = centre + radius * Vec2(std::cos(a), std::sin(a));
    if (!out.empty() && glm::distance(out.back(), p) < 1e-6f) continue;
    out.push_back(Vec2(std::max(p.x, 0.0f), p.y));
  }
}

static MeshData make_sphere() {
  constexpr float h = std::numbers::pi_v<float> / 2;
  std::vector<Vec2> profile;
  arc(profile, Vec2(0), 0.5f, -h, h, 16);
  return make_lathe(profile, 32);
}

static MeshData make_capsule() {
  constexpr float h = std::numbers::pi_v<float> / 2;
  std::vector<Vec2> profile;
  arc(profile, Vec2(0, -0.5f), 0.5f, -h, 0, 8);
  arc(profile, Vec2(0, 0.5f), 0.5f, 0, h, 8);
  return make_lathe(profile, 32);
}

static MeshData make_torus() {
  std::vector<Vec2> profile;
  arc(profile, Vec2(0.4f, 0), 0.1f, -std::numbers::pi_v<float>, std::numbers::pi_v<float>, 16);
  return make_lathe(profile, 48);
}

const std::vector<Vec2>& pin_profile() {
  // Measured from a regulation pin (15 inches tall) and divided by its height.
  static const std::vector<Vec2> profile = [] {
    std::vector<Vec2> p = {{0.0677f, 0.0f},    {0.0943f, 0.05f},  {0.130f, 0.15f},    {0.150f, 0.225f},
                           {0.159f, 0.3f},     {0.152f, 0.392f},  {0.127f, 0.4833f},  {0.091f, 0.575f},
                           {0.066f, 0.64f},    {0.060f, 0.6667f}, {0.066f, 0.725f},   {0.0767f, 0.7833f},
                           {0.0847f, 0.8417f}, {0.085f, 0.90f},   {0.0667f, 0.9583f}, {0.045f, 0.9833f},
                           {0.025f, 0.996f},   {0.0f, 1.0f}};
    return p;
  }();
  return profile;
}

std::optional<MeshData> make_built_in_mesh(std::string_view name) {
  if (name == "box") return make_box();
  if (name == "plane") return make_plane();
  if (name == "sphere") return make_sphere();
  if (name == "capsule") return make_capsule();
  if (name == "torus") return make_torus();
  if (name == "cylinder") return make_lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, 32);
  if (name == "pin") return make_lathe(pin_profile(), 24);
  return std::nullopt;
}

}  // namespace pf

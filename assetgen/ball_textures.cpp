// Bowling balls (equirectangular, wrapped on a sphere) and the pin (wrapped on a lathe mesh).

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "noise.hpp"
#include "recipes.hpp"
#include "rng.hpp"
#include "sphere_map.hpp"

namespace pinfall::assetgen {

namespace {

constexpr int kBallWidth = 512;
constexpr int kBallHeight = 256;

float smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The two finger holes and the thumb hole, drilled around one spot on the equator.
Color drill_holes(glm::vec3 dir, Color surface) {
  const glm::vec3 grip = glm::normalize(glm::vec3(1.0f, 0.15f, 0.0f));
  const glm::vec3 side(0.0f, 0.0f, 1.0f);
  const glm::vec3 up = glm::normalize(glm::cross(side, grip));
  struct Hole {
    float across, along, radius;
  };
  static constexpr std::array<Hole, 3> kHoles{
      {{-0.14f, 0.22f, 0.09f}, {0.14f, 0.22f, 0.09f}, {0.0f, -0.3f, 0.105f}}};
  for (const Hole& h : kHoles) {
    const glm::vec3 centre = glm::normalize(grip + side * h.across + up * h.along);
    // Most of the ball is far from every hole: a dot product rules that out before any acos.
    if (glm::dot(dir, centre) < 0.9f) continue;
    const float d = angle_between(dir, centre);
    if (d < h.radius + 0.02f) {
      // A polished bevel, then the dark bore.
      const float bevel = smoothstep(h.radius + 0.02f, h.radius, d);
      const float bore = smoothstep(h.radius * 0.82f, h.radius * 0.7f, d);
      Color c = mix(surface, lighten(surface, 0.25f), bevel * (1.0f - bore));
      return mix(c, Color{0.05f, 0.03f, 0.05f, 1.0f}, bore);
    }
  }
  return surface;
}

// Flowing bands bent by turbulence, as in polished stone: mostly deep reds, thin pale veins.
Color marbled_red(glm::vec3 d) {
  const float turbulence = fbm3(d * 0.9f, 3) + 0.35f * fbm3(d * 2.3f + glm::vec3(4.0f), 3);
  const float t = d.y * 1.6f + d.x * 0.7f + 0.7f * turbulence;
  const float wave = std::sin(t * 4.8f);
  Color c = mix(hex(0x7E0A18), hex(0xE32A3E), smoothstep(-0.9f, 0.7f, wave));
  c = mix(c, hex(0xFF8A96), smoothstep(0.75f, 1.0f, wave) * 0.6f);
  const float vein = std::exp(-std::abs(std::sin(t * 9.6f + 1.0f)) * 14.0f);
  c = mix(c, hex(0xFFD6DC), vein * 0.55f);
  return drill_holes(d, c);
}

Color blue_swirl(glm::vec3 d) {
  const float twist = std::atan2(d.z, d.x) + d.y * 4.0f + fbm3(d * 1.1f, 3) * 0.7f;
  const float band = 0.5f + 0.5f * std::sin(twist * 2.0f);
  Color c = mix(hex(0x0C2A86), hex(0x2C74FF), band);
  c = mix(c, hex(0x63E3FF), smoothstep(0.75f, 0.98f, band) * 0.8f);
  const float streak = std::exp(-std::abs(std::sin(twist * 2.0f + 1.3f)) * 10.0f);
  c = mix(c, kWhite, streak * 0.55f);
  return drill_holes(d, c);
}

// A star field: a few bright four-pointed sparkles and many small dots.
class Sparkles {
 public:
  Sparkles() {
    Rng rng(2024);
    for (auto& s : stars_) {
      const float z = rng.range(-1.0f, 1.0f);
      const float a = rng.range(0.0f, 6.2831853f);
      const float r = std::sqrt(1.0f - z * z);
      s = {glm::vec3(r * std::cos(a), z, r * std::sin(a)), rng.range(0.6f, 1.0f)};
    }
  }

  float at(glm::vec3 d) const {
    float light = 0.0f;
    for (const auto& [centre, size] : stars_) {
      if (glm::dot(d, centre) < 0.9928f) continue;  // farther than 0.12 rad
      const float dist = angle_between(d, centre);
      // Four rays: thin along the two tangent axes.
      const glm::vec3 axis =
          std::abs(centre.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
      const glm::vec3 t1 = glm::normalize(glm::cross(centre, axis));
      const glm::vec3 t2 = glm::cross(centre, t1);
      const float a = std::abs(glm::dot(d - centre, t1));
      const float b = std::abs(glm::dot(d - centre, t2));
      const float rays = std::exp(-a * 110.0f) * std::exp(-b * 20.0f / size) +
                         std::exp(-b * 110.0f) * std::exp(-a * 20.0f / size);
      light += size * (rays + std::exp(-dist * dist * 2500.0f));
    }
    // Fine dust: one tiny star in some cells of a coarse 3D grid.
    const glm::vec3 cell = glm::floor(d * 28.0f);
    const int cx = static_cast<int>(cell.x);
    const int cy = static_cast<int>(cell.y) * 131 + static_cast<int>(cell.z) * 71;
    if (hash01(cx, cy, 5u) < 0.2f) {
      const glm::vec3 star =
          (cell + glm::vec3(0.3f + 0.4f * hash01(cx, cy, 6u), 0.3f + 0.4f * hash01(cx, cy, 7u),
                            0.3f + 0.4f * hash01(cx, cy, 8u))) /
          28.0f;
      const float dist = glm::length(d - star);
      light += std::exp(-dist * dist * 9000.0f) * (0.2f + 0.8f * hash01(cx, cy, 9u) * hash01(cx, cy, 10u));
    }
    return std::min(light, 1.0f);
  }

 private:
  std::array<std::pair<glm::vec3, float>, 28> stars_{};
};

Color purple_galaxy(glm::vec3 d, const Sparkles& sparkles) {
  const float n1 = 0.5f + 0.5f * fbm3(d * 2.2f, 5);
  const float n2 = 0.5f + 0.5f * fbm3(d * 3.1f + glm::vec3(7.0f), 4);
  Color c = mix(hex(0x170A3A), hex(0x3A1280), n1);
  c = mix(c, hex(0xD23CFF), smoothstep(0.55f, 0.85f, n1) * 0.7f);
  c = mix(c, hex(0x39D5FF), smoothstep(0.6f, 0.9f, n2) * 0.5f);
  c = mix(c, kWhite, sparkles.at(d));
  return drill_holes(d, c);
}

// White maple with two red neck stripes; u runs around the pin, v from the base (bottom row) to the top.
Image pin_texture() {
  constexpr int kWidth = 256;
  constexpr int kHeight = 512;
  Image image(kWidth, kHeight);
  constexpr std::array<std::array<float, 2>, 2> kStripes{{{0.62f, 0.66f}, {0.69f, 0.73f}}};
  image.shade([&](glm::vec2 p) {
    const float v = 1.0f - p.y / static_cast<float>(kHeight);
    const float texel = 1.0f / static_cast<float>(kHeight);
    const float sheen = fbm({p.x / 16.0f, p.y / 64.0f}, 61u, 3, {kWidth / 16, kHeight / 64});
    Color c = mix(hex(0xF4F1EA), hex(0xFFFFFF), sheen);
    for (const auto& s : kStripes) {
      const float inside = std::min(v - s[0], s[1] - v) / texel;
      c = mix(c, hex(0xD91E2A), std::clamp(inside + 0.5f, 0.0f, 1.0f));
    }
    c.a = 1.0f;
    return c;
  });
  return image;
}

}  // namespace

void make_ball_textures(AssetWriter& out, const Font&) {
  const Sparkles sparkles;
  out.texture("ball_0", sphere_map(kBallWidth, kBallHeight, marbled_red));
  out.texture("ball_1", sphere_map(kBallWidth, kBallHeight, blue_swirl));
  out.texture("ball_2",
              sphere_map(kBallWidth, kBallHeight, [&](glm::vec3 d) { return purple_galaxy(d, sparkles); }));
  out.texture("pin", pin_texture());
}

}  // namespace pinfall::assetgen

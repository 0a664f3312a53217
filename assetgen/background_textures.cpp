// Full-screen portrait backgrounds: the main menu (with the logo), the selection screens and the
// timed mode.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "logo.hpp"
#include "noise.hpp"
#include "props.hpp"
#include "recipes.hpp"
#include "rng.hpp"

namespace pinfall::assetgen {

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kW = kWidth;
constexpr float kH = kHeight;
constexpr float kTau = 6.2831853f;

void bokeh(Image& image, std::uint64_t seed, int count, float top, float bottom) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const glm::vec2 at(rng.range(0.0f, kW), rng.range(top, bottom));
    const float r = rng.range(10.0f, 46.0f);
    image.draw(Shape::circle(at, r), with_alpha(kWhite, rng.range(0.05f, 0.14f)), rng.range(2.0f, 10.0f));
  }
}

Image menu_background(const Font& font) {
  Image image(kWidth, kHeight);
  // Sky, sun rays and the glow behind the title in one pass over the picture.
  const Paint sky = Paint::linear({0.0f, 0.0f}, {0.0f, kH},
                                  {{0.0f, hex(0x2D6CF0)}, {0.55f, hex(0x6A4CE0)}, {1.0f, hex(0xC2479E)}});
  const glm::vec2 sun(kW * 0.5f, 300.0f);
  const Shape rays = Shape::sunburst(sun, 20, 1800.0f);
  image.shade([&](glm::vec2 p) {
    Color c = over(sky.at(p), with_alpha(kWhite, 0.06f * std::clamp(0.5f - rays.distance(p), 0.0f, 1.0f)));
    const float glow = std::clamp(0.5f - (glm::length(p - sun) - 260.0f) / 260.0f, 0.0f, 1.0f);
    return over(c, with_alpha(hex(0xBFE3FF), 0.35f * glow));
  });
  bokeh(image, 3, 26, 0.0f, kH);

  // A short lane running into the bottom of the screen, three pins on it and a ball rolling in.
  const float lane_top = 900.0f;
  image.draw(Shape::polygon({{kW * 0.5f - 130.0f, lane_top},
                             {kW * 0.5f + 130.0f, lane_top},
                             {kW + 120.0f, kH + 4.0f},
                             {-120.0f, kH + 4.0f}}),
             Paint::vertical(lane_top, kH, hex(0xF2D29C), hex(0xD9A86A)));
  for (int i = -6; i <= 6; ++i) {
    const float t = static_cast<float>(i) / 6.0f;
    image.draw(Shape::capsule({kW * 0.5f + t * 130.0f, lane_top}, {kW * 0.5f + t * 480.0f, kH + 4.0f}, 0.8f),
               with_alpha(hex(0x9C6A3A), 0.45f));
  }
  image.draw(Shape::rect_from({0.0f, lane_top - 6.0f}, {kW, lane_top + 40.0f}),
             with_alpha(hex(0x2A1450), 0.18f), 30.0f);
  for (const glm::vec3 pin : {glm::vec3(-120.0f, 1010.0f, 230.0f), glm::vec3(120.0f, 1010.0f, 230.0f),
                              glm::vec3(0.0f, 1050.0f, 280.0f)}) {
    image.draw(Shape::ellipse({kW * 0.5f + pin.x + 12.0f, pin.y - 2.0f}, {pin.z * 0.2f, pin.z * 0.045f}),
               with_alpha(kBlack, 0.25f), 10.0f);
  }
  draw_pin(image, {kW * 0.5f - 120.0f, 1010.0f}, 230.0f);
  draw_pin(image, {kW * 0.5f + 120.0f, 1010.0f}, 230.0f);
  draw_pin(image, {kW * 0.5f, 1050.0f}, 280.0f);
  image.draw(Shape::ellipse({kW * 0.5f - 150.0f, 1222.0f}, {120.0f, 24.0f}), with_alpha(kBlack, 0.3f), 16.0f);
  draw_ball(image, {kW * 0.5f - 150.0f, 1130.0f}, 105.0f, hex(0xE0283A));
  // Motion lines behind the ball.
  for (int i = 0; i < 3; ++i) {
    const float y = 1090.0f + 40.0f * static_cast<float>(i);
    image.draw(Shape::capsule({kW * 0.5f - 300.0f - 20.0f * static_cast<float>(i), y + 30.0f},
                              {kW * 0.5f - 270.0f, y + 10.0f}, 5.0f),
               with_alpha(kWhite, 0.7f));
  }

  draw_logo(image, font, {kW * 0.5f, 250.0f}, 130.0f, 660.0f);
  return image;
}

// Plain and quiet, so picker cards stand out: a soft gradient with a faint diagonal pattern.
Image select_background() {
  Image image(kWidth, kHeight);
  image.shade([](glm::vec2 p) {
    const float t = p.y / kH;
    Color c = mix(hex(0x47B8F5), hex(0x4A5FE8), t);
    const float stripe = 0.5f + 0.5f * std::sin((p.x + p.y) * kTau / 80.0f);
    c = mix(c, kWhite, 0.035f * stripe);
    const glm::vec2 q = (p - glm::vec2(kW, kH) * 0.5f) / glm::vec2(kW, kH);
    c = darken(c, 0.35f * (q.x * q.x + q.y * q.y));
    c.a = 1.0f;
    return c;
  });
  bokeh(image, 9, 14, 0.0f, kH);
  return image;
}

// A stadium at dusk: sky, stands with dotted crowd lights, floodlights and a striped pitch.
Image timed_background() {
  Image image(kWidth, kHeight);
  // The sky and the floodlights' glow in one pass.
  const Paint sky = Paint::linear({0.0f, 0.0f}, {0.0f, 620.0f},
                                  {{0.0f, hex(0x1E3C8C)}, {0.7f, hex(0x4E7FE0)}, {1.0f, hex(0x9CC8FF)}});
  image.shade([&](glm::vec2 p) {
    Color c = sky.at(p);
    for (const float x : {110.0f, kW - 110.0f}) {
      const float glow =
          std::clamp(0.5f - (glm::length(p - glm::vec2(x, 170.0f)) - 120.0f) / 200.0f, 0.0f, 1.0f);
      c = over(c, with_alpha(hex(0xFFF6C8), 0.55f * glow));
    }
    return c;
  });
  for (const float x : {110.0f, kW - 110.0f}) {
    const glm::vec2 lamp(x, 170.0f);
    image.draw(Shape::rect_from({x - 6.0f, 190.0f}, {x + 6.0f, 520.0f}), hex(0x2A3558));
    image.draw(Shape::rect_from(lamp - glm::vec2(44.0f, 22.0f), lamp + glm::vec2(44.0f, 22.0f), 6.0f),
               hex(0x2A3558));
    for (int i = 0; i < 4; ++i) {
      image.draw(Shape::circle(lamp + glm::vec2(-30.0f + 20.0f * static_cast<float>(i), 0.0f), 7.0f),
                 hex(0xFFFBE6));
    }
  }
  // The stands.
  image.draw(Shape::rect_from({-10.0f, 430.0f}, {kW + 10.0f, 620.0f}),
             Paint::vertical(430.0f, 620.0f, hex(0x303A6E), hex(0x1E2550)));
  Rng rng(21);
  for (int i = 0; i < 420; ++i) {
    const glm::vec2 at(rng.range(0.0f, kW), rng.range(440.0f, 610.0f));
    const Color c = i % 3 == 0 ? hex(0xFF6B8B) : i % 3 == 1 ? hex(0xFFD166) : hex(0x9EE6FF);
    image.draw(Shape::circle(at, rng.range(1.5f, 3.2f)), with_alpha(c, rng.range(0.4f, 0.9f)));
  }
  // The pitch in perspective, mowed in stripes, with its white lines. Depth z is 1 at the bottom of
  // the screen and grows towards the stands.
  constexpr float kHorizon = 430.0f;
  constexpr float kFocal = 720.0f;
  constexpr float kCentreLine = 2.3f;
  image.draw(Shape::rect_from({-10.0f, 620.0f}, {kW + 10.0f, kH + 10.0f}),
             Paint(Paint::Source([](glm::vec2 p) {
               const float z = kFocal / (p.y - kHorizon);
               const float x = (p.x - kW * 0.5f) * z / kFocal;
               const float px = kFocal / z;  // screen pixels per world unit at this depth
               const bool light = static_cast<int>(std::floor(z * 2.6f)) % 2 == 0;
               Color c = light ? hex(0x4CBB4A) : hex(0x3DA33F);
               c = mix(c, hex(0x2E8A35), 0.25f * fbm(p / 3.0f, 91u, 2));
               const float half = std::max(1.0f, 0.012f * px);
               float line = std::max(0.0f, half - std::abs(std::abs(x) - 1.55f) * px + 0.5f);
               line = std::max(line, half - std::abs(z - kCentreLine) * px + 0.5f);
               line = std::max(line, half - std::abs(std::hypot(x, (z - kCentreLine)) - 0.55f) * px + 0.5f);
               c = mix(c, hex(0xF4FFF4), std::min(line, 1.0f) * 0.9f);
               // Fade into haze near the stands, and darken softly towards the bottom edge.
               c = mix(c, hex(0x9CC8FF), 0.3f * std::clamp((z - 2.6f) / 1.2f, 0.0f, 1.0f));
               const float shade = std::clamp(0.5f - (kH - 260.0f - p.y) / 300.0f, 0.0f, 1.0f);
               return over(c, with_alpha(hex(0x0E3A1A), 0.18f * shade));
             })));
  image.draw(Shape::rect_from({-10.0f, 612.0f}, {kW + 10.0f, 628.0f}), with_alpha(hex(0x1A2040), 0.5f),
             10.0f);
  return image;
}

}  // namespace

void make_background_textures(AssetWriter& out, const Font& font) {
  out.texture("bg_menu", menu_background(font));
  out.texture("bg_select", select_background());
  out.texture("bg_timed", timed_background());
}

}  // namespace pinfall::assetgen

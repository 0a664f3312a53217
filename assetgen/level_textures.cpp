// The level carousel: a rounded card per level, each with its own little scene and a big number.

#include <array>
#include <cmath>
#include <string>

#include "gloss.hpp"
#include "label.hpp"
#include "recipes.hpp"
#include "rng.hpp"

namespace pinfall::assetgen {

namespace {

constexpr int kSize = 512;
constexpr float kS = kSize;

// The region below a sine wave, across the card.
Shape hill(float base, float amplitude, float wavelength, float phase) {
  // Radians per pixel, so that one wavelength spans a full turn.
  const float k = 6.2831853f / wavelength;
  // The wave is steepest at amplitude * k. Dividing by this length keeps the field from
  // overstating the distance to the edge, so the edge ramp is not squeezed on slopes. Amplitude 26
  // and wavelength 420 give about 1.07. Values are negative below the wave, which is the inside.
  const float slope = std::sqrt(1.0f + amplitude * k * amplitude * k);
  return Shape(Box{{-10.0f, base - amplitude}, {kS + 10.0f, kS + 10.0f}},
               [=](glm::vec2 p) { return (base + amplitude * std::sin(p.x * k + phase) - p.y) / slope; });
}

// Three puffs joined to a rounded slab that fills the gaps along the base. Offsets and radii are
// multiples of `s`, so the cloud scales as a whole.
Shape cloud(glm::vec2 at, float s) {
  return Shape::circle(at, s) | Shape::circle(at + glm::vec2(s * 0.9f, s * 0.25f), s * 0.75f) |
         Shape::circle(at + glm::vec2(-s * 0.9f, s * 0.3f), s * 0.65f) |
         Shape::rect_from(at + glm::vec2(-s * 1.5f, s * 0.2f), at + glm::vec2(s * 1.6f, s * 0.95f),
                          s * 0.35f);
}

void park(Image& image) {
  image.fill(Paint::vertical(0.0f, 330.0f, hex(0x4FB3FF), hex(0xBDE9FF)));
  // A very soft, translucent disc goes first as the glow, then the crisp sun on top.
  image.draw(Shape::circle({400.0f, 110.0f}, 60.0f), with_alpha(hex(0xFFF3A0), 0.6f), 70.0f);
  image.draw(Shape::circle({400.0f, 110.0f}, 42.0f), hex(0xFFD93D));
  image.draw(cloud({140.0f, 120.0f}, 36.0f), with_alpha(kWhite, 0.95f));
  image.draw(cloud({300.0f, 190.0f}, 26.0f), with_alpha(kWhite, 0.85f));
  // The farther hill comes first so that the nearer, lower one overlaps it.
  image.draw(hill(300.0f, 26.0f, 420.0f, 0.5f), hex(0x7ED957));
  image.draw(hill(360.0f, 18.0f, 300.0f, 2.0f), hex(0x4CBB4A));
  // A hoop on a pole and a ball waiting on the grass.
  image.draw(Shape::rect_from({392.0f, 210.0f}, {402.0f, 420.0f}), hex(0x6B7A99));
  image.draw(Shape::rect_from({350.0f, 196.0f}, {400.0f, 206.0f}, 3.0f), hex(0x6B7A99));
  for (int i = 0; i < 5; ++i) {
    // Net strings start 14 pixels apart and end 7 apart, so the net narrows downwards. The rim is
    // painted afterwards and covers their upper ends.
    const float x = 318.0f + 14.0f * static_cast<float>(i);
    image.draw(Shape::capsule({x, 212.0f}, {332.0f + 7.0f * static_cast<float>(i), 262.0f}, 1.6f),
               with_alpha(kWhite, 0.9f));
  }
  image.draw(
      Shape::ellipse({346.0f, 210.0f}, {36.0f, 10.0f}) - Shape::ellipse({346.0f, 210.0f}, {29.0f, 5.5f}),
      hex(0xFF6A1F));
  image.draw(Shape::circle({150.0f, 400.0f}, 34.0f), kWhite);
  for (const glm::vec2 patch :
       {glm::vec2(150.0f, 400.0f), glm::vec2(128.0f, 382.0f), glm::vec2(174.0f, 386.0f),
        glm::vec2(138.0f, 424.0f), glm::vec2(168.0f, 422.0f)}) {
    // Clipping to radius 33 inside a ball of 34 cuts the outer patches along the curve and leaves
    // a thin white rim.
    image.draw(Shape::regular(patch, 9.0f, 5) & Shape::circle({150.0f, 400.0f}, 33.0f), hex(0x222222));
  }
}

void beach(Image& image) {
  image.fill(Paint::linear({0.0f, 0.0f}, {0.0f, 300.0f},
                           {{0.0f, hex(0x6A4CC9)}, {0.5f, hex(0xFF7E7E)}, {1.0f, hex(0xFFC27A)}}));
  // The sun's centre sits on the horizon at y = 300, the line where the sea starts. Moving one
  // means moving the other.
  const glm::vec2 sun(256.0f, 300.0f);
  image.draw(Shape::circle(sun, 120.0f), with_alpha(hex(0xFFE9A8), 0.5f), 80.0f);
  image.draw(Shape::circle(sun, 96.0f) - Shape::rect_from({0.0f, 300.0f}, {kS, kS}),
             Paint::vertical(200.0f, 300.0f, hex(0xFFE45C), hex(0xFF8A3D)));
  image.draw(Shape::rect_from({-10.0f, 300.0f}, {kS + 10.0f, kS + 10.0f}),
             Paint::vertical(300.0f, 420.0f, hex(0x3A7BD5), hex(0x1B4F9C)));
  // Reflections shrink towards the viewer, from a half-width of 90 at y = 312 to 30 at y = 392.
  for (int i = 0; i < 6; ++i) {
    const float y = 312.0f + 16.0f * static_cast<float>(i);
    const float w = 90.0f - 12.0f * static_cast<float>(i);
    image.draw(Shape::capsule({sun.x - w, y}, {sun.x + w, y}, 3.0f), with_alpha(hex(0xFFD58A), 0.7f));
  }
  image.draw(hill(410.0f, 14.0f, 500.0f, 1.0f), hex(0xF6D7A7));
  // A palm leaning over the sand.
  std::vector<glm::vec2> trunk;
  for (int i = 0; i <= 10; ++i) {
    // Height changes evenly while the sideways shift grows with t squared, so the trunk bends from
    // (70, 470) to (130, 220). The last point carries the crown.
    const float t = static_cast<float>(i) / 10.0f;
    trunk.push_back({70.0f + 60.0f * t * t, 470.0f - 250.0f * t});
  }
  image.draw(Shape::polyline(trunk, 9.0f), hex(0x7A4A2A));
  const glm::vec2 crown = trunk.back();
  for (int i = 0; i < 6; ++i) {
    // Angles run from -2.9 to 0.2 radians; y points down, so they fan over the top. The flattened
    // sine and the added 0.25 make the fronds droop.
    const float a = -2.9f + 0.62f * static_cast<float>(i);
    const glm::vec2 mid = crown + 52.0f * glm::vec2(std::cos(a), std::sin(a) * 0.7f + 0.25f);
    image.draw(Shape::ellipse(mid, {56.0f, 13.0f}).rotated(a, mid),
               i % 2 == 0 ? hex(0x2E9E5B) : hex(0x3DBB6C));
  }
}

void city(Image& image) {
  image.fill(Paint::vertical(0.0f, 400.0f, hex(0x0B1A3D), hex(0x34338A)));
  // Stars, buildings and windows share this one sequence, so adding or removing a draw changes
  // what follows it.
  Rng rng(31);
  for (int i = 0; i < 60; ++i) {
    image.draw(Shape::circle({rng.range(0.0f, kS), rng.range(0.0f, 260.0f)}, rng.range(0.8f, 2.0f)),
               with_alpha(kWhite, rng.range(0.4f, 1.0f)));
  }
  image.draw(Shape::circle({380.0f, 110.0f}, 70.0f), with_alpha(hex(0xFFF4C2), 0.35f), 60.0f);
  // Cutting a smaller disc shifted right and up leaves a crescent.
  image.draw(Shape::circle({380.0f, 110.0f}, 44.0f) - Shape::circle({402.0f, 96.0f}, 38.0f), hex(0xFFF1B8));
  for (int layer = 0; layer < 2; ++layer) {
    float x = -10.0f;
    while (x < kS) {
      const float w = rng.range(40.0f, 80.0f);
      // The back row starts between 200 and 290 and the front row between 270 and 360, so the far
      // skyline shows above the near one.
      const float top = (layer == 0 ? 200.0f : 270.0f) + rng.range(0.0f, 90.0f);
      const Color wall = layer == 0 ? hex(0x2A2D6E) : hex(0x181A45);
      image.draw(Shape::rect_from({x, top}, {x + w - 4.0f, kS + 10.0f}), wall);
      for (float wy = top + 14.0f; wy < kS - 10.0f; wy += 22.0f) {
        // Stopping 14 pixels short keeps a 7 pixel window inside the wall, which itself ends 4
        // pixels before the next building.
        for (float wx = x + 8.0f; wx < x + w - 14.0f; wx += 16.0f) {
          if (rng.uniform() < 0.45f)
            image.draw(Shape::rect_from({wx, wy}, {wx + 7.0f, wy + 10.0f}, 1.5f),
                       with_alpha(hex(0xFFD166), layer == 0 ? 0.6f : 0.95f));
        }
      }
      x += w;
    }
  }
}

struct Level {
  void (*paint)(Image&);
  Color outline;
};

// Position sets the level number: the first entry becomes level_1.
constexpr std::array<Level, 3> kLevels{
    {{park, hex(0x1F7A3A)}, {beach, hex(0xC2410C)}, {city, hex(0x3B1C8C)}}};

Image level_card(const Level& level, int number, const Font& font) {
  // The scene is painted on its own square canvas and then used as a paint, which lets the rounded
  // card clip it.
  Image scene(kSize, kSize);
  level.paint(scene);
  Image image(kSize, kSize);
  const Shape card = Shape::rect_from({14.0f, 10.0f}, {kS - 14.0f, kS - 20.0f}, 44.0f);
  draw_soft_shadow(image, card, {0.0f, 8.0f}, 16.0f, with_alpha(kBlack, 0.35f));
  image.draw(card, kWhite);
  // Shrinking the card by 7 leaves a white frame. The lambda holds a reference, so `scene` must
  // outlive this paint.
  image.draw(card.grown(-7.0f), Paint(Paint::Source([&scene](glm::vec2 p) {
               // Truncating a pixel centre such as 10.5 gives pixel 10, a one-to-one copy. The
               // clamp guards Image::pixel, which does no range check.
               return scene.pixel(std::clamp(static_cast<int>(p.x), 0, kSize - 1),
                                  std::clamp(static_cast<int>(p.y), 0, kSize - 1));
             })));
  TextStyle style;
  style.top = kWhite;
  style.bottom = hex(0xFFF0B3);
  style.outline = level.outline;
  style.outline_width = 12.0f;
  style.shadow = with_alpha(kBlack, 0.4f);
  style.shadow_offset = {0.0f, 10.0f};
  style.shadow_blur = 6.0f;
  draw_label(image, font, std::to_string(number), {kS * 0.5f, kS * 0.56f}, 300.0f, style);
  return image;
}

}  // namespace

void make_level_textures(AssetWriter& out, const Font& font) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    out.texture("level_" + std::to_string(number), level_card(kLevels[i], number, font));
  }
}

}  // namespace pinfall::assetgen

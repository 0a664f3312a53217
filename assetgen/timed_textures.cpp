// The timed basket mode: the football, the basket and its net, the pitch, the clock and the star.

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "gloss.hpp"
#include "noise.hpp"
#include "recipes.hpp"
#include "sphere_map.hpp"

namespace pinfall::assetgen {

namespace {

float smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The classic ball is a truncated icosahedron: 12 black pentagons on the icosahedron's corners and
// 20 white hexagons on its faces. A direction belongs to the face whose plane the ray meets first.
class Football {
 public:
  Football() {
    const float phi = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::size_t n = 0;
    for (const float a : {-1.0f, 1.0f}) {
      for (const float b : {-phi, phi}) {
        pentagons_[n++] = glm::normalize(glm::vec3(0.0f, a, b));
        pentagons_[n++] = glm::normalize(glm::vec3(a, b, 0.0f));
        pentagons_[n++] = glm::normalize(glm::vec3(b, 0.0f, a));
      }
    }
    n = 0;
    for (const float x : {-1.0f, 1.0f}) {
      for (const float y : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) hexagons_[n++] = glm::normalize(glm::vec3(x, y, z));
      }
    }
    for (const float a : {-phi, phi}) {
      for (const float b : {-1.0f / phi, 1.0f / phi}) {
        hexagons_[n++] = glm::normalize(glm::vec3(0.0f, a, b));
        hexagons_[n++] = glm::normalize(glm::vec3(a, b, 0.0f));
        hexagons_[n++] = glm::normalize(glm::vec3(b, 0.0f, a));
      }
    }
  }

  Color at(glm::vec3 d) const {
    // Face planes of a truncated icosahedron with unit edges sit at these distances from the centre.
    constexpr float kPentagonPlane = 2.32744f;
    constexpr float kHexagonPlane = 2.26728f;
    float best = -1.0f;
    float second = -1.0f;
    bool pentagon = false;
    auto consider = [&](glm::vec3 n, float plane, bool is_pentagon) {
      const float k = glm::dot(d, n) / plane;
      if (k > best) {
        second = best;
        best = k;
        pentagon = is_pentagon;
      } else if (k > second) {
        second = k;
      }
    };
    for (const glm::vec3& n : pentagons_) consider(n, kPentagonPlane, true);
    for (const glm::vec3& n : hexagons_) consider(n, kHexagonPlane, false);
    const float gap = (best - second) * 2.3f;  // roughly the angle to the nearest seam
    const Color panel = pentagon ? hex(0x1E1E24) : hex(0xF7F7F2);
    // Panels bulge slightly: a little darker towards their seams, then a thin grey seam.
    Color c = mix(darken(panel, 0.12f), panel, smoothstep(0.0f, 0.08f, gap));
    return mix(hex(0x6A6A70), c, smoothstep(0.004f, 0.012f, gap));
  }

 private:
  std::array<glm::vec3, 12> pentagons_{};
  std::array<glm::vec3, 20> hexagons_{};
};

// The hoop seen from the front: an orange rim over a hanging white net, on transparent.
Image basket() {
  Image image(256, 256);
  const glm::vec2 rim(128.0f, 70.0f);
  constexpr float kRimX = 104.0f;
  constexpr float kRimY = 22.0f;
  constexpr float kBottom = 228.0f;
  constexpr float kBottomHalf = 56.0f;
  constexpr int kStrings = 12;
  constexpr int kRows = 6;
  const Color string = with_alpha(kWhite, 0.95f);
  // A point of the net: t runs across (0..1), row from the rim (0) to the bottom (kRows). The net
  // narrows towards its bottom opening and hangs from the front edge of the rim.
  auto net_point = [&](float t, int row) {
    const float k = static_cast<float>(row) / kRows;
    const float half = kRimX + (kBottomHalf - kRimX) * k;
    const float u = 2.0f * t - 1.0f;
    const float sag = kRimY * std::sqrt(std::max(0.0f, 1.0f - u * u)) * (1.0f - k);
    return glm::vec2(rim.x + half * u, rim.y + (kBottom - rim.y) * k + sag);
  };
  const Shape back = (Shape::ellipse(rim, {kRimX + 7.0f, kRimY + 7.0f}) -
                      Shape::ellipse(rim, {kRimX - 3.0f, kRimY - 4.0f})) &
                     Shape::rect_from({0.0f, 0.0f}, {256.0f, rim.y});
  image.draw(back, hex(0xC2410C));
  // Strings run diagonally both ways, half a gap per row, so they cross in diamonds.
  for (int i = -kRows; i <= kStrings + kRows; ++i) {
    for (const float dir : {-1.0f, 1.0f}) {
      std::vector<glm::vec2> line;
      for (int row = 0; row <= kRows; ++row) {
        const float t = (static_cast<float>(i) + dir * 0.5f * static_cast<float>(row)) / kStrings;
        if (t < -0.001f || t > 1.001f) continue;
        line.push_back(net_point(t, row));
      }
      if (line.size() >= 2) image.draw(Shape::polyline(line, 1.8f), string);
    }
  }
  for (int row = 1; row <= kRows; row += kRows - 1) {
    std::vector<glm::vec2> hem;
    for (int i = 0; i <= 24; ++i) hem.push_back(net_point(static_cast<float>(i) / 24.0f, row));
    image.draw(Shape::polyline(hem, row == kRows ? 2.4f : 1.6f), string);
  }
  const Shape front = (Shape::ellipse(rim, {kRimX + 8.0f, kRimY + 8.0f}) -
                       Shape::ellipse(rim, {kRimX - 4.0f, kRimY - 5.0f})) &
                      Shape::rect_from({0.0f, rim.y}, {256.0f, 256.0f});
  image.draw(front.moved({0.0f, 4.0f}), with_alpha(kBlack, 0.25f), 4.0f);
  image.draw(front, Paint::vertical(rim.y, rim.y + kRimY + 8.0f, hex(0xFF9A3C), hex(0xD9480F)));
  return image;
}

// A diamond net with knots, transparent between the strings, tiling both ways.
Image net() {
  constexpr int kSize = 256;
  constexpr float kCell = 32.0f;
  Image image(kSize, kSize);
  // Strings along x - y = c and x + y = c, every kCell; both families repeat with the tile.
  const int lines = kSize / static_cast<int>(kCell);
  for (int k = -lines; k <= 2 * lines; ++k) {
    const float c = static_cast<float>(k) * kCell;
    const Color string = with_alpha(kWhite, 0.92f);
    image.draw(Shape::capsule({c - 4.0f, -4.0f}, {c + kSize + 4.0f, kSize + 4.0f}, 2.0f), string);
    image.draw(Shape::capsule({c + 4.0f, -4.0f}, {c - kSize - 4.0f, kSize + 4.0f}, 2.0f), string);
  }
  for (int y = 0; y < kSize / static_cast<int>(kCell) * 2; ++y) {
    for (int x = 0; x < kSize / static_cast<int>(kCell); ++x) {
      const glm::vec2 knot((static_cast<float>(x) + (y % 2 == 0 ? 0.0f : 0.5f)) * kCell,
                           static_cast<float>(y) * kCell * 0.5f);
      image.draw_wrapped(Shape::circle(knot, 3.2f), kWhite);
    }
  }
  return image;
}

// Mowed stripes with fine blade noise, tiling both ways.
Image grass() {
  constexpr int kSize = 512;
  Image image(kSize, kSize);
  image.shade([](glm::vec2 p) {
    const bool light = static_cast<int>(p.y / 64.0f) % 2 == 0;
    Color c = light ? hex(0x52C152) : hex(0x43AD45);
    const float blades = fbm({p.x / 2.0f, p.y / 8.0f}, 97u, 3, {kSize / 2, kSize / 8});
    const float clumps = fbm(p / 32.0f, 98u, 3, {kSize / 32, kSize / 32});
    c = mix(c, hex(0x2F8C36), 0.35f * blades + 0.2f * clumps);
    c = mix(c, hex(0x7FDC6A), 0.15f * std::max(0.0f, blades - 0.6f) * 2.5f);
    c.a = 1.0f;
    return c;
  });
  return image;
}

Image clock_icon() {
  Image image(128, 128);
  const glm::vec2 c(64.0f, 70.0f);
  image.draw(Shape::circle(c + glm::vec2(0.0f, 4.0f), 50.0f), with_alpha(kBlack, 0.3f), 6.0f);
  image.draw(Shape::rect_from({56.0f, 6.0f}, {72.0f, 22.0f}, 3.0f), hex(0xC2410C));
  image.draw(Shape::rect_from({50.0f, 4.0f}, {78.0f, 12.0f}, 4.0f), hex(0xFF7A2F));
  image.draw(Shape::capsule({96.0f, 28.0f}, {104.0f, 20.0f}, 5.0f), hex(0xC2410C));
  image.draw(Shape::circle(c, 50.0f), Paint::vertical(20.0f, 120.0f, hex(0xFF9A3C), hex(0xE8590C)));
  image.draw(Shape::circle(c, 40.0f), Paint::vertical(30.0f, 110.0f, kWhite, hex(0xE8EEF5)));
  for (int i = 0; i < 12; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
    const glm::vec2 dir(std::cos(a), std::sin(a));
    const float inner = i % 3 == 0 ? 29.0f : 32.0f;
    image.draw(Shape::capsule(c + dir * inner, c + dir * 36.0f, i % 3 == 0 ? 2.2f : 1.4f), hex(0x3B4466));
  }
  image.draw(Shape::capsule(c, c + glm::vec2(0.0f, -27.0f), 3.0f), hex(0x2B3A67));
  image.draw(Shape::capsule(c, c + glm::vec2(17.0f, 10.0f), 3.0f), hex(0xE8424F));
  image.draw(Shape::circle(c, 5.0f), hex(0x2B3A67));
  image.draw(Shape::ellipse(c + glm::vec2(-18.0f, -22.0f), {14.0f, 8.0f})
                 .rotated(-0.6f, c + glm::vec2(-18.0f, -22.0f)),
             with_alpha(kWhite, 0.6f), 2.0f);
  return image;
}

Image star() {
  Image image(128, 128);
  const glm::vec2 c(64.0f, 67.0f);
  const Shape shape = Shape::star(c, 50.0f, 23.0f, 5).grown(5.0f);
  image.draw(shape.moved({0.0f, 4.0f}), with_alpha(kBlack, 0.3f), 5.0f);
  image.draw(shape, hex(0xE08A00));
  image.draw(shape.grown(-4.0f), Paint::vertical(14.0f, 118.0f, hex(0xFFE66D), hex(0xFFAA1C)));
  image.draw(shape.grown(-4.0f) & Shape::rect_from({0.0f, 0.0f}, {128.0f, 62.0f}), with_alpha(kWhite, 0.3f));
  return image;
}

// An orange basketball with a pebbled skin and its eight black seams: the two great circles through
// the poles and the two curved seams that swing round each side.
Color basketball_at(glm::vec3 d) {
  const float pebbles = fbm3(d * 60.0f, 2);
  Color c = mix(hex(0xE8742A), hex(0xC9561A), 0.55f * pebbles);
  const float side = std::sqrt(std::max(0.0f, 1.0f - d.x * d.x));
  const float seam = std::min({std::abs(d.y), std::abs(d.z), std::abs(std::abs(d.x) - 0.68f) * (0.6f + side)});
  c = mix(hex(0x1A1410), c, smoothstep(0.018f, 0.032f, seam));
  return c;
}

// The dimmed field behind the overlay screens: deep blue, a little lighter in the middle.
Image overlay_dim() {
  Image image(64, 128);
  image.shade([](glm::vec2 p) {
    const float t = std::abs(p.y - 64.0f) / 64.0f;
    return with_alpha(mix(hex(0x24407A), hex(0x0E1A36), t), 0.86f);
  });
  return image;
}

}  // namespace

void make_timed_textures(AssetWriter& out, const Font&) {
  const Football ball;
  out.texture("football", sphere_map(512, 256, [&](glm::vec3 d) { return ball.at(d); }));
  out.texture("basket", basket());
  out.texture("net", net());
  out.texture("grass", grass());
  out.texture("clock_icon", clock_icon());
  out.texture("star", star());
  out.texture("basketball", sphere_map(512, 256, basketball_at));
  out.texture("overlay_dim", overlay_dim());
}

}  // namespace pinfall::assetgen

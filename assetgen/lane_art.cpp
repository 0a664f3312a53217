// Lane surfaces: u across the lane, v along it, tiling along v.

#include "lane_art.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <glm/common.hpp>

#include "noise.hpp"
#include "theme.hpp"

namespace pinfall::assetgen {

namespace {

constexpr int kLaneWidth = 256;
constexpr int kLaneLength = 1024;
constexpr int kBoards = 20;
constexpr float kBoardWidth = static_cast<float>(kLaneWidth) / kBoards;

// How the boards of one environment are finished, on top of their base colour.
using Finish = std::function<float(glm::vec2 p, int board)>;

// Long wood grain running along the boards; the noise repeats with the lane length.
float wood_grain(glm::vec2 p, int board) {
  const glm::vec2 q(p.x / 5.0f + static_cast<float>(board) * 7.3f, p.y / 64.0f);
  const float grain = fbm(q, 11u, 4, {0, kLaneLength / 64});
  const float streak = 0.5f + 0.5f * std::sin((p.x + 10.0f * grain) * 1.7f + static_cast<float>(board));
  return 0.88f + 0.18f * grain + 0.05f * streak;
}

// A faint satin noise for the dark neon boards.
float satin(glm::vec2 p, int board) {
  return 0.9f + 0.2f * fbm({p.x / 9.0f + static_cast<float>(board) * 3.1f, p.y / 32.0f}, 23u, 3,
                           {0, kLaneLength / 32});
}

// Rippling light as if the lane lay under shallow water.
float caustics(glm::vec2 p, int) {
  auto web = [](glm::vec2 q, std::uint32_t seed, glm::ivec2 period) {
    const float n = fbm(q, seed, 3, period);
    return std::pow(1.0f - std::abs(2.0f * n - 1.0f), 7.0f);
  };
  const float a = web({p.x / 30.0f, p.y / 32.0f}, 37u, {0, kLaneLength / 32});
  const float b = web({p.x / 22.0f, p.y / 16.0f}, 53u, {0, kLaneLength / 16});
  return 0.92f + 0.3f * std::min(1.0f, a + 0.6f * b);
}

Image lane_surface(const Theme& t, const Finish& finish, std::uint32_t seed) {
  Image image(kLaneWidth, kLaneLength);
  image.shade([&](glm::vec2 p) {
    const int board = std::min(kBoards - 1, static_cast<int>(p.x / kBoardWidth));
    const float local = p.x - static_cast<float>(board) * kBoardWidth;
    const float tone = hash01(board, 0, seed);
    Color c = mix(t.board_dark, t.board_light, 0.3f + 0.7f * tone);
    // A soft sheen down the middle, where the lane is oiled.
    const float u = p.x / static_cast<float>(kLaneWidth) - 0.5f;
    c = scaled(c, finish(p, board) * (1.0f + 0.07f * std::exp(-u * u * 14.0f)));
    const float edge = std::min(local, kBoardWidth - local);
    if (edge < 1.0f) c = mix(c, with_alpha(t.seam, 1.0f), t.seam.a * (1.0f - edge));
    c.a = 1.0f;
    return c;
  });
  return image;
}

// Board positions of the aiming arrows and the dots, counted on a real 39-board lane.
constexpr std::array<float, 7> kArrowBoards{5, 10, 15, 20, 25, 30, 35};
constexpr std::array<float, 10> kDotBoards{3, 5, 8, 11, 14, 26, 29, 32, 35, 37};

float board_x(float board39) {
  return (board39 - 0.5f) / 39.0f * static_cast<float>(kLaneWidth);
}

// The arrows point towards the pins (up the image) in a chevron, the middle one furthest away.
Shape arrow(float board39) {
  const float x = board_x(board39);
  const float y = 520.0f + std::abs(board39 - 20.0f) / 5.0f * 22.0f;
  return Shape::polygon({{x, y}, {x + 6.5f, y + 52.0f}, {x - 6.5f, y + 52.0f}}).grown(0.8f);
}

void draw_markings(Image& image, const Theme& t, bool rings) {
  const bool glows = t.glow.a > 0.0f;
  auto mark = [&](const Shape& s) {
    if (glows) image.draw(s.grown(5.0f), with_alpha(t.glow, 0.45f), 14.0f);
    image.draw(s, t.marking);
    if (glows) image.draw(s.grown(-1.6f), lighten(t.marking, 0.55f));
  };
  for (const float b : kArrowBoards) mark(arrow(b));
  for (const float b : kDotBoards) {
    const Shape dot = Shape::circle({board_x(b), 900.0f}, 4.2f);
    mark(rings ? Shape::ring({board_x(b), 900.0f}, 4.5f, 2.2f) : dot);
  }
}

}  // namespace

Image lane_texture(int index) {
  const std::array<Finish, kThemeCount> finishes{wood_grain, satin, caustics};
  const Theme& t = theme(index);
  Image lane =
      lane_surface(t, finishes.at(static_cast<std::size_t>(index)), 100u + static_cast<std::uint32_t>(index));
  if (t.glow.a > 0.0f) {
    // Glowing guide lines along both edges of the lane.
    for (const float x : {5.0f, static_cast<float>(kLaneWidth) - 5.0f}) {
      const Shape line = Shape::rect({x, kLaneLength * 0.5f}, {1.2f, kLaneLength * 0.5f + 4.0f});
      lane.draw(line.grown(5.0f), with_alpha(t.glow, 0.35f), 12.0f);
      lane.draw(line, lighten(t.glow, 0.5f));
    }
  }
  draw_markings(lane, t, index == 2);
  return lane;
}

}  // namespace pinfall::assetgen

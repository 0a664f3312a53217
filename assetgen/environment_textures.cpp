// The three environments: lane surface, the wall behind the pins, and the picker preview showing a
// small view down the lane.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "lane_art.hpp"
#include "props.hpp"
#include "recipes.hpp"
#include "rng.hpp"
#include "theme.hpp"

namespace pinfall::assetgen {

namespace {

constexpr float kTau = 6.2831853f;

// Backdrops are designed on a 1024 x 512 board and scaled to the size asked for.
struct Board {
  float s;
  glm::vec2 at(float x, float y) const { return glm::vec2(x, y) * s; }
  float len(float v) const { return v * s; }
};

// The region below a sine wave across the whole board.
Shape wave_region(const Board& b, float base, float amplitude, float wavelength, float phase) {
  const float k = kTau / b.len(wavelength);
  const float a = b.len(amplitude);
  const float y0 = b.len(base);
  const float slope = std::sqrt(1.0f + a * k * a * k);
  return Shape(Box{{-10.0f, y0 - a}, {b.len(1024.0f) + 10.0f, b.len(512.0f) + 10.0f}},
               [=](glm::vec2 p) { return (y0 + a * std::sin(p.x * k + phase) - p.y) / slope; });
}

void classic_wall(Image& image, const Board& b, const Theme& t) {
  image.fill(Paint::vertical(0.0f, b.len(512.0f), t.sky_top, t.sky_bottom));
  image.draw(Shape::sunburst(b.at(512.0f, 300.0f), 22, b.len(900.0f)), with_alpha(kWhite, 0.08f));
  image.draw(Shape::circle(b.at(512.0f, 300.0f), b.len(170.0f)), with_alpha(t.accent, 0.55f), b.len(120.0f));
  // A big pin between two smaller leaning ones, soft and pale, behind everything on the lane.
  for (const float side : {-1.0f, 1.0f}) {
    const glm::vec2 base = b.at(512.0f + side * 170.0f, 470.0f);
    image.draw(pin_shape(base, b.len(300.0f)).rotated(side * 0.22f, base), with_alpha(kWhite, 0.2f),
               b.len(5.0f));
  }
  image.draw(pin_shape(b.at(512.0f, 470.0f), b.len(400.0f)), with_alpha(kWhite, 0.3f), b.len(5.0f));
  Rng rng(5);
  for (int i = 0; i < 14; ++i) {
    const glm::vec2 at = b.at(rng.range(40.0f, 984.0f), rng.range(30.0f, 380.0f));
    const float r = b.len(rng.range(6.0f, 14.0f));
    image.draw(Shape::star(at, r, r * 0.3f, 4), with_alpha(kWhite, rng.range(0.4f, 0.8f)));
  }
  image.draw(Shape::rect_from(b.at(-10.0f, 448.0f), b.at(1034.0f, 522.0f)),
             Paint::vertical(b.len(448.0f), b.len(512.0f), darken(t.sky_bottom, 0.25f),
                             darken(t.sky_bottom, 0.45f)));
}

void neon_wall(Image& image, const Board& b, const Theme& t) {
  image.fill(Paint::vertical(0.0f, b.len(512.0f), t.sky_top, t.sky_bottom));
  Rng rng(11);
  for (int i = 0; i < 160; ++i) {
    const glm::vec2 at = b.at(rng.range(0.0f, 1024.0f), rng.range(0.0f, 380.0f));
    image.draw(Shape::circle(at, b.len(rng.range(0.8f, 2.2f))), with_alpha(kWhite, rng.range(0.3f, 0.9f)));
  }
  // A ringed planet: the back of the ring, the planet, then the front of the ring.
  const glm::vec2 c = b.at(660.0f, 250.0f);
  const float r = b.len(105.0f);
  const Shape ring = (Shape::ellipse(c, {r * 1.9f, r * 0.45f}) - Shape::ellipse(c, {r * 1.55f, r * 0.3f}))
                         .rotated(-0.25f, c);
  const Shape back_half =
      Shape::rect_from(c - glm::vec2(r * 3.0f), c + glm::vec2(r * 3.0f, 0.0f)).rotated(-0.25f, c);
  image.draw(Shape::circle(c, r * 1.2f), with_alpha(t.accent_alt, 0.35f), b.len(90.0f));
  image.draw(ring & back_half, with_alpha(t.accent, 0.85f));
  image.draw(Shape::circle(c, r),
             Paint::radial(c + glm::vec2(-0.4f, -0.4f) * r, r * 1.8f,
                           {{0.0f, hex(0xFF9CF0)}, {0.5f, t.accent_alt}, {1.0f, hex(0x4A1080)}}));
  image.draw(ring - back_half, t.accent);
  image.draw((ring - back_half).grown(b.len(4.0f)), with_alpha(t.accent, 0.3f), b.len(14.0f));
  // A glowing grid floor running towards the horizon.
  const float horizon = b.len(400.0f);
  const Color line = with_alpha(t.accent_alt, 0.8f);
  for (int i = 0; i < 7; ++i) {
    const float y = horizon + b.len(120.0f) * std::pow(static_cast<float>(i) / 6.0f, 1.8f);
    const Shape bar = Shape::rect_from({-10.0f, y - b.len(1.2f)}, {b.len(1034.0f), y + b.len(1.2f)});
    image.draw(bar.grown(b.len(3.0f)), with_alpha(t.accent_alt, 0.25f), b.len(8.0f));
    image.draw(bar, line);
  }
  for (int i = -8; i <= 8; ++i) {
    const glm::vec2 top = b.at(512.0f + static_cast<float>(i) * 40.0f, 400.0f);
    const glm::vec2 bottom = b.at(512.0f + static_cast<float>(i) * 190.0f, 530.0f);
    image.draw(Shape::capsule(top, bottom, b.len(1.4f)), line);
  }
}

void ocean_wall(Image& image, const Board& b, const Theme& t) {
  image.fill(Paint::vertical(0.0f, b.len(512.0f), t.sky_top, t.sky_bottom));
  image.draw(Shape::circle(b.at(512.0f, -40.0f), b.len(200.0f)), with_alpha(hex(0xE8FFFF), 0.6f),
             b.len(160.0f));
  for (int i = 0; i < 5; ++i) {
    const float x = 120.0f + 190.0f * static_cast<float>(i);
    image.draw(Shape::polygon({b.at(x - 30.0f, -10.0f), b.at(x + 40.0f, -10.0f), b.at(x + 180.0f, 520.0f),
                               b.at(x + 40.0f, 520.0f)}),
               with_alpha(kWhite, 0.07f), b.len(30.0f));
  }
  const std::array<Color, 3> waves{with_alpha(t.accent, 0.35f), with_alpha(hex(0x1FA2C4), 0.8f),
                                   with_alpha(hex(0x0F5E96), 0.95f)};
  for (int i = 0; i < 3; ++i) {
    const float base = 300.0f + 60.0f * static_cast<float>(i);
    image.draw(wave_region(b, base, 22.0f - 4.0f * static_cast<float>(i),
                           420.0f - 60.0f * static_cast<float>(i), 1.3f * static_cast<float>(i)),
               waves[static_cast<std::size_t>(i)], b.len(2.0f));
  }
  Rng rng(17);
  for (int i = 0; i < 26; ++i) {
    const glm::vec2 at = b.at(rng.range(20.0f, 1004.0f), rng.range(40.0f, 460.0f));
    const float r = b.len(rng.range(6.0f, 26.0f));
    image.draw(Shape::ring(at, r, std::max(1.5f, r * 0.16f)), with_alpha(kWhite, 0.55f));
    image.draw(Shape::circle(at + glm::vec2(-0.35f, -0.35f) * r, r * 0.22f), with_alpha(kWhite, 0.7f));
  }
  // A friendly fish swimming across.
  const glm::vec2 fish = b.at(250.0f, 250.0f);
  const Color fish_color = t.accent_alt;
  image.draw(Shape::polygon({fish + b.at(40.0f, 0.0f), fish + b.at(80.0f, -28.0f), fish + b.at(80.0f, 28.0f)})
                 .grown(b.len(4.0f)),
             fish_color);
  image.draw(Shape::ellipse(fish, b.at(58.0f, 34.0f)), fish_color);
  image.draw(Shape::circle(fish + b.at(-30.0f, -8.0f), b.len(7.0f)), hex(0x1B2A4A));
  image.draw(Shape::circle(fish + b.at(-32.0f, -10.0f), b.len(2.5f)), kWhite);
}

Image backdrop(int index, int width, int height) {
  Image image(width, height);
  const Board b{static_cast<float>(width) / 1024.0f};
  const Theme& t = theme(index);
  switch (index) {
    case 0:
      classic_wall(image, b, t);
      break;
    case 1:
      neon_wall(image, b, t);
      break;
    default:
      ocean_wall(image, b, t);
      break;
  }
  return image;
}

// The preview camera: the lane's near edge fills the bottom, its far end sits below the wall.
constexpr int kPreviewWidth = 512;
constexpr int kPreviewHeight = 288;
constexpr float kNearY = 288.0f;
constexpr float kNearWidth = 330.0f;
constexpr float kFarY = 150.0f;
constexpr float kFarWidth = 64.0f;
constexpr float kHorizon = (kFarY * kNearWidth - kNearY * kFarWidth) / (kNearWidth - kFarWidth);
// Depth runs from 0 at the near edge to kLaneDepth at the pins, in units where 1/(1 + depth) is the
// scale of the lane on screen.
constexpr float kLaneDepth = (kNearY - kHorizon) / (kFarY - kHorizon) - 1.0f;

float row_of(float depth) {
  return kHorizon + (kNearY - kHorizon) / (1.0f + depth);
}
float lane_width_at(float y) {
  return kNearWidth * (y - kHorizon) / (kNearY - kHorizon);
}
float depth_at(float y) {
  return (kNearY - kHorizon) / (y - kHorizon) - 1.0f;
}

// A trapezoid following the lane, `across` lane widths wide at every depth.
Shape lane_band(float across, float far_depth) {
  const float yf = row_of(far_depth);
  const float wf = lane_width_at(yf) * across * 0.5f;
  const float wn = kNearWidth * across * 0.5f;
  const float cx = kPreviewWidth * 0.5f;
  return Shape::polygon({{cx - wf, yf}, {cx + wf, yf}, {cx + wn, kNearY + 2.0f}, {cx - wn, kNearY + 2.0f}});
}

Image preview(int index, const Image& lane) {
  const Theme& t = theme(index);
  Image image(kPreviewWidth, kPreviewHeight, darken(t.gutter, 0.3f));
  image.draw(backdrop(index, kPreviewWidth, kPreviewWidth / 2),
             {0, static_cast<int>(kFarY) - kPreviewWidth / 2 + 24});
  // The floor of the room, the side boards and the gutters, then the lane itself.
  image.draw(Shape::rect_from({0.0f, kFarY}, {static_cast<float>(kPreviewWidth), kNearY + 2.0f}),
             Paint::vertical(kFarY, kNearY, darken(t.gutter, 0.2f), t.gutter));
  image.draw(lane_band(1.9f, kLaneDepth),
             Paint::vertical(kFarY, kNearY, darken(t.gutter, 0.1f), lighten(t.gutter, 0.15f)));
  image.draw(lane_band(1.36f, kLaneDepth),
             Paint::vertical(kFarY, kNearY, darken(t.gutter, 0.55f), darken(t.gutter, 0.35f)));
  const Shape lane_shape = lane_band(1.0f, kLaneDepth);
  constexpr float kTiles = 2.0f;
  image.draw(lane_shape, Paint(Paint::Source([&](glm::vec2 p) {
               // Four samples down each pixel: the lane is strongly foreshortened.
               Color sum{};
               for (int k = 0; k < 4; ++k) {
                 const float y = std::max(p.y - 0.375f + 0.25f * static_cast<float>(k), kFarY);
                 const float depth = depth_at(y);
                 const float u = (p.x - kPreviewWidth * 0.5f) / lane_width_at(y) + 0.5f;
                 const float v = depth / kLaneDepth * kTiles;
                 const Color c = lane.sample_wrapped(
                     {u * static_cast<float>(lane.width()), (1.0f - v) * static_cast<float>(lane.height())});
                 sum = {sum.r + c.r * 0.25f, sum.g + c.g * 0.25f, sum.b + c.b * 0.25f, 1.0f};
               }
               // The far end fades slightly into the room's light.
               return mix(sum, t.sky_bottom,
                          0.25f * std::pow(depth_at(std::max(p.y, kFarY)) / kLaneDepth, 2.0f));
             })));
  // The ten pins, back row first; the rows are spread a little more than true perspective would,
  // so the rack reads as a triangle at this size.
  for (int row = 3; row >= 0; --row) {
    const float y = kFarY + 16.0f - 5.0f * static_cast<float>(row);
    const float w = lane_width_at(y);
    for (int i = 0; i <= row; ++i) {
      const float across = (static_cast<float>(i) - static_cast<float>(row) * 0.5f) * 0.26f;
      draw_pin(image, {kPreviewWidth * 0.5f + across * w, y}, w * 0.5f);
    }
  }
  const float ball_y = row_of(0.35f);
  const float ball_w = lane_width_at(ball_y);
  const std::array<Color, kThemeCount> balls{hex(0xE0283A), hex(0x8A3CFF), hex(0x2A6BFF)};
  image.draw(Shape::ellipse({kPreviewWidth * 0.5f + 0.14f * ball_w, ball_y + 0.02f * ball_w},
                            {0.16f * ball_w, 0.05f * ball_w}),
             with_alpha(kBlack, 0.3f), 6.0f);
  draw_ball(image, {kPreviewWidth * 0.5f + 0.14f * ball_w, ball_y - 0.12f * ball_w}, 0.13f * ball_w,
            balls[static_cast<std::size_t>(index)]);
  // A soft vignette to frame the view.
  image.filter([](glm::vec2 p, Color c) {
    const glm::vec2 q =
        (p - glm::vec2(kPreviewWidth, kPreviewHeight) * 0.5f) / glm::vec2(kPreviewWidth, kPreviewHeight);
    const float k = 1.0f - 0.45f * std::pow(q.x * q.x + q.y * q.y, 1.5f) * 2.0f;
    return Color{c.r * k, c.g * k, c.b * k, c.a};
  });
  return image;
}

// The lane's outline `across` lane widths wide, `width` lane widths thick.
Shape lane_edges(float across, float width) {
  return lane_band(across + width, kLaneDepth) - lane_band(across - width, kLaneDepth);
}

// The carousel's picture of a level: the classic lane as it plays on that level.
Image level_view(int level, const Image& classic) {
  Image image = classic;
  if (level == 2) {
    // Bumpers: padded rails over both gutters, amber with a light top edge.
    const Shape rails = lane_band(1.3f, kLaneDepth) - lane_band(1.02f, kLaneDepth);
    image.draw(rails, Paint::vertical(kFarY, kNearY, hex(0xE0A020), hex(0xFFC53A)));
    image.draw(lane_edges(1.3f, 0.02f), hex(0xFFF2B0));
    image.draw(lane_edges(1.04f, 0.015f), darken(hex(0xE0A020), 0.3f));
  } else if (level == 3) {
    // Cosmic: the alley in the dark, the lane's edges, the pins and the ball glowing.
    image.filter([](glm::vec2, Color c) {
      return Color{c.r * 0.16f + 0.02f, c.g * 0.1f + 0.01f, c.b * 0.22f + 0.06f, c.a};
    });
    image.draw(lane_edges(1.0f, 0.02f), with_alpha(hex(0x38E8FF), 0.6f), 10.0f);
    image.draw(lane_edges(1.0f, 0.008f), hex(0xB8F8FF));
    image.draw(lane_edges(1.36f, 0.02f), with_alpha(hex(0xFF4FD8), 0.6f), 10.0f);
    image.draw(lane_edges(1.36f, 0.008f), hex(0xFFC0F2));
    for (int row = 3; row >= 0; --row) {
      const float y = kFarY + 16.0f - 5.0f * static_cast<float>(row);
      const float w = lane_width_at(y);
      for (int i = 0; i <= row; ++i) {
        const float across = (static_cast<float>(i) - static_cast<float>(row) * 0.5f) * 0.26f;
        const glm::vec2 base{kPreviewWidth * 0.5f + across * w, y};
        image.draw(Shape::circle(base - glm::vec2(0.0f, w * 0.22f), w * 0.16f), with_alpha(hex(0xE8FFB0), 0.5f),
                   6.0f);
        draw_pin(image, base, w * 0.5f, hex(0xF4FFD8));
      }
    }
    const float ball_y = row_of(0.35f);
    const float ball_w = lane_width_at(ball_y);
    const glm::vec2 ball{kPreviewWidth * 0.5f + 0.14f * ball_w, ball_y - 0.12f * ball_w};
    image.draw(Shape::circle(ball, 0.2f * ball_w), with_alpha(hex(0xFF4FD8), 0.55f), 14.0f);
    draw_ball(image, ball, 0.13f * ball_w, hex(0xFF3FC0));
  }
  return image;
}

}  // namespace

void make_environment_textures(AssetWriter& out, const Font&) {
  Image classic(1, 1);
  for (int i = 0; i < kThemeCount; ++i) {
    const Image lane = lane_texture(i);
    out.texture("lane_" + std::to_string(i), lane);
    // Seen at most some 360 pixels wide, at the end of the lane as the camera reaches the pins.
    out.texture("backdrop_" + std::to_string(i), backdrop(i, 512, 256));
    const Image view = preview(i, lane);
    out.texture("env_preview_" + std::to_string(i), view);
    if (i == 0) classic = view;
  }
  // The level carousel's pictures: 1 classic, 2 bumpers, 3 cosmic.
  for (int level = 1; level <= 3; ++level)
    out.texture("level_lane_" + std::to_string(level), level_view(level, classic));
}

}  // namespace pinfall::assetgen

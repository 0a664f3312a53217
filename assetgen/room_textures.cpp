// The room around the lanes: side boards, pin deck, carpet floor and wall panels; all tile both ways.

#include <array>
#include <cmath>
#include <string>

#include "noise.hpp"
#include "recipes.hpp"
#include "rng.hpp"

namespace pinfall::assetgen {

namespace {

// A plain wood texture that tiles both ways, grain running along v.
Image wood(int size, Color light, Color dark, int boards, std::uint32_t seed) {
  Image image(size, size);
  const float board_width = static_cast<float>(size) / static_cast<float>(boards);
  const int period = size / 32;
  image.shade([&](glm::vec2 p) {
    const int board = static_cast<int>(p.x / board_width);
    const float local = p.x - static_cast<float>(board) * board_width;
    const glm::vec2 q(p.x / 5.0f + static_cast<float>(board) * 5.7f, p.y / 32.0f);
    const float grain = fbm(q, seed, 4, {0, period});
    const float rings = 0.5f + 0.5f * std::sin((p.x + 14.0f * grain) * 0.9f);
    Color c = mix(dark, light, 0.25f + 0.45f * hash01(board, 1, seed) + 0.3f * grain);
    c = scaled(c, 0.92f + 0.1f * rings);
    const float edge = std::min(local, board_width - local);
    if (edge < 1.2f) c = darken(c, 0.35f * (1.2f - edge));
    c.a = 1.0f;
    return c;
  });
  return image;
}

// The carpet and the wall panels of one environment.
struct RoomColours {
  Color carpet_dark, carpet_light;
  std::array<Color, 5> confetti;
  Color panel_dark, panel_light, panel_band;
};

// Environment 0 classic: blue carpet with confetti, slate panels. 1 neon night: black carpet with
// glowing specks, deep purple panels. 2 ocean: sea-green carpet with shell colours, teal panels.
const std::array<RoomColours, 3> kRooms{{
    {hex(0x1B2459), hex(0x243070), {hex(0xFF5E7E), hex(0xFFC94A), hex(0x3FD8C2), hex(0x8F7BFF), hex(0xFFFFFF)},
     hex(0x4A5A8C), hex(0x56689E), hex(0x6C7FB8)},
    {hex(0x07061A), hex(0x120E2E), {hex(0x38E8FF), hex(0xFF4FD8), hex(0xB6FF4A), hex(0xFFF14A), hex(0xFFFFFF)},
     hex(0x2A1352), hex(0x341A66), hex(0x6A2CB0)},
    {hex(0x0E4F57), hex(0x17707A), {hex(0xFF7A66), hex(0xFFD36E), hex(0xFFFFFF), hex(0xBFFFF6), hex(0xFFB3C7)},
     hex(0x1E8C9E), hex(0x26A2B4), hex(0x8CF2E6)},
}};

// A cheerful retro carpet: dark ground with scattered confetti, tiling both ways.
Image floor_carpet(const RoomColours& room) {
  constexpr int kSize = 512;
  Image image(kSize, kSize);
  image.shade([&](glm::vec2 p) {
    const float n = fbm(p / 4.0f, 71u, 2, {kSize / 4, kSize / 4});
    Color c = mix(room.carpet_dark, room.carpet_light, n);
    c.a = 1.0f;
    return c;
  });
  const std::array<Color, 5>& confetti = room.confetti;
  Rng rng(7);
  for (int i = 0; i < 70; ++i) {
    const glm::vec2 at(rng.range(0, kSize), rng.range(0, kSize));
    const Color c = with_alpha(confetti[static_cast<std::size_t>(i) % confetti.size()], 0.85f);
    const float angle = rng.range(0.0f, 6.283f);
    const float size = rng.range(7.0f, 13.0f);
    Shape shape = Shape::circle(at, size * 0.6f);
    switch (i % 4) {
      case 0:
        shape = Shape::ring(at, size * 0.7f, 3.0f);
        break;
      case 1:
        shape = Shape::regular(at, size, 3, angle).grown(1.5f);
        break;
      case 2:
        shape = Shape::arc(at, size, angle, angle + 2.2f, 3.5f);
        break;
      default:
        break;
    }
    image.draw_wrapped(shape, c);
  }
  return image;
}

// Soft panels with a bevelled groove every quarter, tiling both ways.
Image wall_panels(const RoomColours& room) {
  constexpr int kSize = 512;
  Image image(kSize, kSize);
  image.shade([&](glm::vec2 p) {
    const float panel = std::fmod(p.x, kSize / 4.0f);
    const float fabric = fbm(p / 4.0f, 83u, 3, {kSize / 4, kSize / 4});
    Color c = mix(room.panel_dark, room.panel_light, fabric);
    if (panel < 3.0f)
      c = darken(c, 0.35f);
    else if (panel < 6.0f)
      c = lighten(c, 0.12f);
    // Repeats top to bottom too: a faint horizontal band so the wall has some depth.
    c = mix(c, room.panel_band, 0.12f * (0.5f + 0.5f * std::cos(p.y / kSize * 6.2831853f)));
    c.a = 1.0f;
    return c;
  });
  return image;
}

}  // namespace

void make_room_textures(AssetWriter& out, const Font&) {
  out.texture("wood_dark", wood(256, hex(0x7A4A2A), hex(0x3E2314), 6, 41u));
  out.texture("pin_deck", wood(256, hex(0xF6DDB0), hex(0xDDB57E), 10, 43u));
  // Environment 0 keeps the plain names the room's materials use; the others are numbered.
  out.texture("floor", floor_carpet(kRooms[0]));
  out.texture("wall", wall_panels(kRooms[0]));
  for (std::size_t i = 1; i < kRooms.size(); ++i) {
    out.texture("floor_" + std::to_string(i), floor_carpet(kRooms[i]));
    out.texture("wall_" + std::to_string(i), wall_panels(kRooms[i]));
  }
}

}  // namespace pinfall::assetgen

#include "theme.hpp"

#include <array>

namespace pinfall::assetgen {

static constexpr std::array<Theme, kThemeCount> kThemes{{
    // Classic: warm maple under a sunset-orange wall.
    {hex(0xF2D29C), hex(0xD9A86A), hex(0x9C6A3A, 0.55f), hex(0x8A2A1E), kClear, hex(0x6B3E22), hex(0xFF9A4D),
     hex(0xE8424F), hex(0xFFD25A), hex(0xFF6F61)},
    // Neon night: deep indigo boards with glowing cyan and magenta.
    {hex(0x2A2466), hex(0x1A1648), hex(0x4B45A8, 0.7f), hex(0xFF4FD8), hex(0x38E8FF), hex(0x120F33),
     hex(0x1B0F4A), hex(0x3C1A78), hex(0x38E8FF), hex(0xFF4FD8)},
    // Ocean: turquoise boards with rippling light and coral markings.
    {hex(0x4FD1C8), hex(0x2AA3B5), hex(0x1C7C8F, 0.6f), hex(0xFF7A66), hex(0xBFFFF6), hex(0x145C73),
     hex(0x37C5E8), hex(0x1667B8), hex(0x8CF2E6), hex(0xFFD36E)},
}};

const Theme& theme(int index) {
  return kThemes.at(static_cast<std::size_t>(index));
}

}  // namespace pinfall::assetgen

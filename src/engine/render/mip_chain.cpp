#include "engine/render/mip_chain.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace pf {

namespace {

float srgb_to_linear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float linear_to_srgb(float c) {
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// sRGB byte to linear light, and linear light (in 4096 steps) back to the nearest sRGB byte.
struct SrgbTables {
  std::array<float, 256> to_linear{};
  std::array<uint8_t, 4097> to_srgb{};
  SrgbTables() {
    for (int i = 0; i < 256; ++i) to_linear[static_cast<size_t>(i)] = srgb_to_linear(static_cast<float>(i) / 255.0f);
    for (int i = 0; i <= 4096; ++i) {
      const float s = linear_to_srgb(static_cast<float>(i) / 4096.0f);
      to_srgb[static_cast<size_t>(i)] = static_cast<uint8_t>(std::lround(std::clamp(s, 0.0f, 1.0f) * 255.0f));
    }
  }
};

const SrgbTables& tables() {
  static const SrgbTables t;
  return t;
}

MipLevel half_of(const uint8_t* src, int w, int h) {
  const SrgbTables& t = tables();
  MipLevel out;
  out.width = std::max(1, w / 2);
  out.height = std::max(1, h / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  // An odd side's last row or column is left out, as a box filter of the even part does.
  const int sx = w > 1 ? 2 : 1, sy = h > 1 ? 2 : 1;
  const float share = 1.0f / static_cast<float>(sx * sy);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < sy; ++dy)
        for (int dx = 0; dx < sx; ++dx) {
          const uint8_t* p = src + (static_cast<size_t>(y * sy + dy) * static_cast<size_t>(w) +
                                    static_cast<size_t>(x * sx + dx)) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += t.to_linear[p[c]];
          sum[3] += static_cast<float>(p[3]);
        }
      uint8_t* q = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 3; ++c)
        q[c] = t.to_srgb[static_cast<size_t>(std::lround(std::clamp(sum[c] * share, 0.0f, 1.0f) * 4096.0f))];
      q[3] = static_cast<uint8_t>(std::lround(sum[3] * share));
    }
  return out;
}

}  // namespace

std::vector<MipLevel> srgb_mip_chain(const uint8_t* rgba, int w, int h) {
  std::vector<MipLevel> levels;
  const uint8_t* src = rgba;
  while (w > 1 || h > 1) {
    levels.push_back(half_of(src, w, h));
    w = levels.back().width;
    h = levels.back().height;
    src = levels.back().rgba.data();
  }
  return levels;
}

}  // namespace pf

/*
 * Turns lattice points into repeatable pseudo-random values and blends them into smooth noise. fbm
 * stacks octaves of value_noise, which wraps the corners of a cell and hashes them. No state is
 * kept, so equal arguments give equal results. fbm3 leaves 3D noise to stb_perlin.
 */
#include "noise.hpp"

#include <stb/stb_perlin.h>

#include <cmath>

namespace pinfall::assetgen {

float hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

static int wrap(int v, int period) {
  // The second % lifts negative remainders: -1 with period 4 gives -1, then 3.
  return period > 0 ? ((v % period) + period) % period : v;
}

float value_noise(glm::vec2 p, std::uint32_t seed, glm::ivec2 period) {
  const float fx = std::floor(p.x);
  const float fy = std::floor(p.y);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  float tx = p.x - fx;
  float ty = p.y - fy;
  tx = tx * tx * (3.0f - 2.0f * tx);
  ty = ty * ty * (3.0f - 2.0f * ty);
  const int xa = wrap(x0, period.x);
  const int xb = wrap(x0 + 1, period.x);
  const int ya = wrap(y0, period.y);
  const int yb = wrap(y0 + 1, period.y);
  const float h00 = hash01(xa, ya, seed);
  const float h10 = hash01(xb, ya, seed);
  const float h01 = hash01(xa, yb, seed);
  const float h11 = hash01(xb, yb, seed);
  const float a = h00 + (h10 - h00) * tx;
  const float b = h01 + (h11 - h01) * tx;
  return a + (b - a) * ty;
}

float fbm(glm::vec2 p, std::uint32_t seed, int octaves, glm::ivec2 period) {
  float sum = 0.0f;
  float amplitude = 0.5f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * value_noise(p, seed + static_cast<std::uint32_t>(i) * 101u, period);
    total += amplitude;
    p *= 2.0f;
    // The period grows with p, so every octave still tiles over the same span.
    period *= 2;
    amplitude *= 0.5f;
  }
  return sum / total;
}

float fbm3(glm::vec3 p, int octaves) {
  return stb_perlin_fbm_noise3(p.x, p.y, p.z, 2.0f, 0.5f, octaves);
}

}  // namespace pinfall::assetgen

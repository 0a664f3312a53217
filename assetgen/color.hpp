#pragma once

#include <algorithm>
#include <cstdint>

namespace pinfall::assetgen {

// A colour with straight (not premultiplied) alpha; channels are sRGB values in 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

// The colour 0xRRGGBB with the given alpha.
constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The straight blend of two colours, t = 0 gives x and t = 1 gives y.
constexpr Color mix(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// The same colour with another alpha.
constexpr Color with_alpha(Color c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}

// The colour moved towards white by t, alpha kept.
constexpr Color lighten(Color c, float t) {
  return mix(c, Color{1.0f, 1.0f, 1.0f, c.a}, t);
}

// The colour moved towards black by t, alpha kept.
constexpr Color darken(Color c, float t) {
  return mix(c, Color{0.0f, 0.0f, 0.0f, c.a}, t);
}

// The colour with its channels multiplied by k (brighter above 1), clamped; alpha kept.
constexpr Color scaled(Color c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// `above` laid over an opaque `below` with `above`'s alpha; the result is opaque.
constexpr Color over(Color below, Color above) {
  return with_alpha(mix(below, with_alpha(above, 1.0f), above.a), 1.0f);
}

// Opaque white, black and fully transparent.
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace pinfall::assetgen

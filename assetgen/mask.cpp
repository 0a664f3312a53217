/*
 * Holds one coverage value per pixel and derives wider or softer masks from it. Dilation marks
 * covered pixels, finds the distance to them by a pass down the columns and one along the rows,
 * and turns that into an edge. Blurring alternates row and column averages. Both return a mask of
 * the same size, so whatever would spread past the border is lost unless the ink was padded first.
 */
#include "mask.hpp"

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <limits>

#include "raster.hpp"

namespace pinfall::assetgen {

// One pass of the exact squared Euclidean distance transform (Felzenszwalb and Huttenlocher): `f` holds
// squared distances along a line, `out` receives the lower envelope of the parabolas rooted there.
static void distance_pass(const std::vector<float>& f, std::vector<int>& v, std::vector<float>& z,
                          std::vector<float>& out) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const int n = static_cast<int>(f.size());
  auto fv = [&](int i) {
    return f[static_cast<std::size_t>(i)] + static_cast<float>(i) * static_cast<float>(i);
  };
  // v lists the parabolas on the envelope by their root, and z[k] to z[k + 1] is the stretch where
  // parabola k is lowest. z therefore needs one entry more than v, and the line at least one
  // value.
  auto vk = [&](int k) -> int& { return v[static_cast<std::size_t>(k)]; };
  auto zk = [&](int k) -> float& { return z[static_cast<std::size_t>(k)]; };
  int k = 0;
  vk(0) = 0;
  zk(0) = -kInf;
  zk(1) = kInf;
  for (int q = 1; q < n; ++q) {
    // Where the new parabola crosses the last kept one. Roots 0 and 3, both of height 0, cross at
    // 9 / 6 = 1.5.
    float s = (fv(q) - fv(vk(k))) / static_cast<float>(2 * (q - vk(k)));
    // A crossing at or before the start of the last parabola means that one is hidden, so it is
    // dropped. z[0] is minus infinity, which ends the loop as long as s is finite.
    while (s <= zk(k)) {
      --k;
      s = (fv(q) - fv(vk(k))) / static_cast<float>(2 * (q - vk(k)));
    }
    ++k;
    vk(k) = q;
    zk(k) = s;
    zk(k + 1) = kInf;
  }
  // q only rises, so k never has to step back and the sweep stays linear.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (zk(k + 1) < static_cast<float>(q)) ++k;
    const float dq = static_cast<float>(q - vk(k));
    out[static_cast<std::size_t>(q)] = dq * dq + f[static_cast<std::size_t>(vk(k))];
  }
}

// One running-sum box blur along rows (step 1) or columns (step = width), zero beyond the edges.
static void box_pass(const std::vector<float>& in, std::vector<float>& out, int lines, int length,
                     int line_step, int step, int radius) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    const int base = line * line_step;
    auto sample = [&](int i) {
      return (i < 0 || i >= length) ? 0.0f : in[static_cast<std::size_t>(base + i * step)];
    };
    float sum = 0.0f;
    for (int i = -radius; i <= radius; ++i) sum += sample(i);
    for (int i = 0; i < length; ++i) {
      out[static_cast<std::size_t>(base + i * step)] = sum * scale;
      // Slides the window one place: the next value enters and the oldest leaves, so the cost does
      // not depend on the radius.
      sum += sample(i + radius + 1) - sample(i - radius);
    }
  }
}

Mask::Mask(int width, int height)
    : width_(width),
      height_(height),
      cover_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

float Mask::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
  return cover_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Mask::set(int x, int y, float coverage) {
  cover_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      coverage;
}

void Mask::add(const Shape& shape, float softness) {
  rasterize(shape, softness, width_, height_, [&](int x, int y, float coverage) {
    // Keeps the larger coverage rather than the sum, so overlapping shapes cannot exceed full
    // cover.
    if (coverage > at(x, y)) set(x, y, coverage);
  });
}

Mask Mask::dilated(float radius) const {
  // Far but finite, so the parabola arithmetic stays finite.
  constexpr float kFar = 1e20f;
  const auto w = static_cast<std::size_t>(width_);
  const auto h = static_cast<std::size_t>(height_);
  std::vector<float> dist(w * h);
  for (std::size_t i = 0; i < dist.size(); ++i) dist[i] = cover_[i] >= 0.5f ? 0.0f : kFar;

  // Scratch space fits the longer side and serves both directions; f and out are resized because
  // the pass takes its length from f.
  const std::size_t n = std::max(w, h);
  std::vector<float> f, out, z(n + 1);
  std::vector<int> v(n);
  for (std::size_t x = 0; x < w; ++x) {
    f.resize(h);
    out.resize(h);
    for (std::size_t y = 0; y < h; ++y) f[y] = dist[y * w + x];
    distance_pass(f, v, z, out);
    for (std::size_t y = 0; y < h; ++y) dist[y * w + x] = out[y];
  }
  // The input now holds squared vertical distances, so adding the squared horizontal step gives
  // the full one: 4 down and 3 across make 16 + 9 = 25.
  for (std::size_t y = 0; y < h; ++y) {
    f.resize(w);
    out.resize(w);
    for (std::size_t x = 0; x < w; ++x) f[x] = dist[y * w + x];
    distance_pass(f, v, z, out);
    for (std::size_t x = 0; x < w; ++x) dist[y * w + x] = out[x];
  }

  Mask grown(width_, height_);
  for (std::size_t i = 0; i < dist.size(); ++i) {
    // The nearest covered pixel centre lies about half a pixel inside the true edge.
    const float d = std::sqrt(dist[i]);
    // With radius 4, a distance of 4 is fully covered, 4.5 half and 5 not at all. The maximum
    // keeps soft pixels of the original.
    grown.cover_[i] = std::max(cover_[i], std::clamp(radius + 1.0f - d, 0.0f, 1.0f));
  }
  return grown;
}

Mask Mask::blurred(float radius) const {
  // Three box passes approximate a Gaussian with a standard deviation of about `radius`.
  const int box = std::max(1, static_cast<int>(std::lround(radius * 0.9f)));
  Mask result = *this;
  std::vector<float> tmp(cover_.size());
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(result.cover_, tmp, height_, width_, width_, 1, box);
    // For columns the roles swap: neighbouring lines lie 1 apart and samples one row width apart.
    box_pass(tmp, result.cover_, width_, height_, 1, width_, box);
  }
  return result;
}

}  // namespace pinfall::assetgen

/*
 * Keeps a canvas of premultiplied float colours, row by row, and composites onto it. Fills,
 * shapes, masks and layers each supply a straight colour and a coverage per pixel to blend, the
 * one place where new colour is laid over old. shade and filter overwrite pixels instead. Sampling
 * and shrinking average the premultiplied values, and colours turn straight again only when read.
 * Neither pixel nor blend checks its coordinates, so they must lie inside the canvas beforehand.
 */
#include "image.hpp"

#include <algorithm>
#include <cmath>

#include "raster.hpp"

namespace pinfall::assetgen {

static Color premultiply(Color c) {
  return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// Zero alpha holds no recoverable colour, and dividing by it would give NaN or infinity. Otherwise
// a stored red of 0.25 at alpha 0.5 comes back as 0.5.
static Color unpremultiply(Color c) {
  if (c.a <= 0.0f) return kClear;
  return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

// Pixel x spans x to x + 1, so pixel 0 is sampled at 0.5.
static glm::vec2 centre_of(int x, int y) {
  return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

Image::Image(int width, int height, Color background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), premultiply(background)) {}

Color Image::pixel(int x, int y) const {
  return unpremultiply(
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

Color Image::sample_wrapped(glm::vec2 p) const {
  // Shifting by half a pixel puts pixel centres on whole numbers, so p.x = 0.5 reads pixel 0
  // alone. On a canvas 256 wide, p.x = 0 gives fx = -0.5: x0 wraps to 255, x1 to 0, and each
  // counts half, which hides the seam.
  const float fx = p.x - 0.5f;
  const float fy = p.y - 0.5f;
  const float x0f = std::floor(fx);
  const float y0f = std::floor(fy);
  const float tx = fx - x0f;
  const float ty = fy - y0f;
  // The % operator keeps the sign of a negative left side, hence the second step: -1 with n = 256
  // becomes 255. A side of zero would divide by zero.
  auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
  const int x0 = wrap(static_cast<int>(x0f), width_);
  const int y0 = wrap(static_cast<int>(y0f), height_);
  const int x1 = wrap(x0 + 1, width_);
  const int y1 = wrap(y0 + 1, height_);
  auto at = [&](int x, int y) {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  };
  const Color top = mix(at(x0, y0), at(x1, y0), tx);
  const Color bottom = mix(at(x0, y1), at(x1, y1), tx);
  return unpremultiply(mix(top, bottom, ty));
}

namespace {

struct Share {
  int from;      // the old pixel
  float weight;  // the part of the new pixel it covers
};

// For each of `to` new pixels along a side of `from` old ones, the old pixels it covers.
std::vector<std::vector<Share>> shares(int from, int to) {
  // Old pixels per new pixel. Going from 5 to 2 gives 2.5: the first new pixel takes old 0 and 1
  // at weight 0.4 each and half of old 2 at 0.2, which add up to 1.
  const double step = static_cast<double>(from) / to;
  std::vector<std::vector<Share>> out(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = (i + 1) * step;
    for (int j = static_cast<int>(std::floor(begin)); j < from && j < end; ++j) {
      const double covered = std::min(end, j + 1.0) - std::max(begin, static_cast<double>(j));
      // Skips slivers that exist only through rounding of begin and end.
      if (covered > 1e-9) out[static_cast<std::size_t>(i)].push_back({j, static_cast<float>(covered / step)});
    }
  }
  return out;
}

Color weighed(Color sum, Color c, float w) {
  return {sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w};
}

}  // namespace

Image Image::shrunk(int width, int height) const {
  // A larger size than the canvas has is cut to its own, and zero or negative becomes 1. The
  // canvas itself needs at least one pixel each way.
  width = std::clamp(width, 1, width_);
  height = std::clamp(height, 1, height_);
  // Area averaging splits into two one-way passes, so one weight table per axis serves all rows
  // and all columns.
  const auto across = shares(width_, width);
  const auto down = shares(height_, height);
  // Rows first, then columns; premultiplied, so a see-through pixel adds no colour.
  std::vector<Color> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width; ++x) {
      Color sum = kClear;
      for (const Share& s : across[static_cast<std::size_t>(x)])
        sum = weighed(sum, pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                   static_cast<std::size_t>(s.from)],
                      s.weight);
      rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = sum;
    }
  Image out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The intermediate buffer has the new width but the old height, so its stride is `width`,
      // while s.from still counts old rows.
      Color sum = kClear;
      for (const Share& s : down[static_cast<std::size_t>(y)])
        sum = weighed(sum, rows[static_cast<std::size_t>(s.from) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)],
                      s.weight);
      // The sum is already premultiplied and goes straight into storage; blend would multiply by
      // alpha a second time.
      out.pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = sum;
    }
  return out;
}

// Source-over: the new colour is premultiplied here and the old one keeps the remaining 1 - a.
// White at alpha 0.5 over opaque black gives 0.5 grey with alpha 0.5 + 0.5 = 1. The product of
// alpha and coverage should not exceed 1, or `keep` turns negative.
void Image::blend(int x, int y, Color straight, float coverage) {
  const float a = straight.a * coverage;
  if (a <= 0.0f) return;
  Color& d =
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  const float keep = 1.0f - a;
  d = {straight.r * a + d.r * keep, straight.g * a + d.g * keep, straight.b * a + d.b * keep, a + d.a * keep};
}

void Image::fill(const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) blend(x, y, paint.at(centre_of(x, y)), 1.0f);
  }
}

void Image::draw(const Shape& shape, const Paint& paint, float softness) {
  // The paint is asked at canvas positions, not relative to the shape, so a gradient must be given
  // in canvas coordinates.
  rasterize(shape, softness, width_, height_,
            [&](int x, int y, float coverage) { blend(x, y, paint.at(centre_of(x, y)), coverage); });
}

void Image::draw_wrapped(const Shape& shape, const Paint& paint, float softness) {
  const Box& b = shape.bounds();
  const auto w = static_cast<float>(width_);
  const auto h = static_cast<float>(height_);
  // Tries the shape in its own place and in the eight neighbouring tiles; a copy more than one
  // tile away is not considered.
  for (int ty = -1; ty <= 1; ++ty) {
    for (int tx = -1; tx <= 1; ++tx) {
      const glm::vec2 offset(static_cast<float>(tx) * w, static_cast<float>(ty) * h);
      // The soft edge spills past the bounds, so the test box grows by it. On a 256 wide canvas, a
      // circle at x = 250 with radius 10 and softness 1, moved one tile left, spans -17 to 5 and
      // is drawn at the left edge.
      const glm::vec2 lo = b.min + offset - softness;
      const glm::vec2 hi = b.max + offset + softness;
      if (hi.x < 0.0f || hi.y < 0.0f || lo.x > w || lo.y > h) continue;
      draw(shape.moved(offset), paint, softness);
    }
  }
}

void Image::draw(const Mask& mask, const Paint& paint, glm::vec2 offset) {
  // Masks land on whole pixels without resampling. The offset may be negative; mask pixels that
  // fall outside are skipped before they reach blend.
  const int ox = static_cast<int>(std::lround(offset.x));
  const int oy = static_cast<int>(std::lround(offset.y));
  for (int my = 0; my < mask.height(); ++my) {
    const int y = my + oy;
    if (y < 0 || y >= height_) continue;
    for (int mx = 0; mx < mask.width(); ++mx) {
      const int x = mx + ox;
      if (x < 0 || x >= width_) continue;
      const float coverage = mask.at(mx, my);
      if (coverage > 0.0f) blend(x, y, paint.at(centre_of(x, y)), coverage);
    }
  }
}

void Image::draw(const Image& layer, glm::ivec2 offset, float opacity) {
  for (int ly = 0; ly < layer.height_; ++ly) {
    const int y = ly + offset.y;
    if (y < 0 || y >= height_) continue;
    for (int lx = 0; lx < layer.width_; ++lx) {
      const int x = lx + offset.x;
      if (x < 0 || x >= width_) continue;
      blend(x, y, layer.pixel(lx, ly), opacity);
    }
  }
}

void Image::shade(const std::function<Color(glm::vec2)>& shader) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
          premultiply(shader(centre_of(x, y)));
    }
  }
}

void Image::filter(const std::function<Color(glm::vec2, Color)>& filter) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Each pixel is replaced in place, so a callback that also reads this canvas would see
      // earlier pixels already filtered.
      Color& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)];
      d = premultiply(filter(centre_of(x, y), unpremultiply(d)));
    }
  }
}

bool Image::opaque() const {
  // The limit is the alpha that still rounds to 255 in pixels8, so tiny float losses do not count
  // as transparency.
  return std::all_of(pixels_.begin(), pixels_.end(),
                     [](const Color& c) { return c.a >= 1.0f - 0.5f / 255.0f; });
}

std::vector<std::uint8_t> Image::pixels8(int channels) const {
  // `channels` must be 3 or 4: the loop writes three colour bytes per pixel whatever its value,
  // and a fourth only for 4.
  std::vector<std::uint8_t> bytes(pixels_.size() * static_cast<std::size_t>(channels));
  std::uint8_t* out = bytes.data();
  for (const Color& p : pixels_) {
    // Premultiplied to straight; transparent pixels come out as clear black.
    const float k = p.a > 0.0f ? 255.0f / p.a : 0.0f;
    *out++ = static_cast<std::uint8_t>(std::min(p.r * k, 255.0f) + 0.5f);
    *out++ = static_cast<std::uint8_t>(std::min(p.g * k, 255.0f) + 0.5f);
    *out++ = static_cast<std::uint8_t>(std::min(p.b * k, 255.0f) + 0.5f);
    if (channels == 4) *out++ = static_cast<std::uint8_t>(std::clamp(p.a, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  return bytes;
}

}  // namespace pinfall::assetgen

#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "color.hpp"
#include "mask.hpp"
#include "paint.hpp"
#include "shape.hpp"

namespace pinfall::assetgen {

// An RGBA canvas with anti-aliased drawing. Pixels are kept premultiplied so layers blend correctly;
// every colour going in or out is straight alpha.
class Image {
 public:
  // A canvas of the given size filled with `background`.
  Image(int width, int height, Color background = kClear);

  // Width in pixels.
  int width() const { return width_; }
  // Height in pixels.
  int height() const { return height_; }
  // The straight colour of a pixel.
  Color pixel(int x, int y) const;
  // The straight colour at a point, bilinear, wrapping around both edges (for tiling textures).
  Color sample_wrapped(glm::vec2 p) const;

  // Paints over the whole canvas.
  void fill(const Paint& paint);
  // Paints a shape; `softness` widens the edge ramp to that many pixels (for glows and shadows).
  void draw(const Shape& shape, const Paint& paint, float softness = 1.0f);
  // Paints a shape on a tiling texture: parts beyond one edge come back at the opposite edge.
  void draw_wrapped(const Shape& shape, const Paint& paint, float softness = 1.0f);
  // Paints through a coverage mask whose top-left corner sits at `offset`.
  void draw(const Mask& mask, const Paint& paint, glm::vec2 offset = {0.0f, 0.0f});
  // Lays another canvas over this one with its top-left corner at `offset`.
  void draw(const Image& layer, glm::ivec2 offset = {0, 0}, float opacity = 1.0f);
  // Replaces every pixel with `shader(pixel centre)`.
  void shade(const std::function<Color(glm::vec2)>& shader);
  // Replaces every pixel with `filter(pixel centre, current colour)`.
  void filter(const std::function<Color(glm::vec2, Color)>& filter);

  // The canvas made smaller (each side at most its own): every new pixel the average of the area of
  // old pixels it covers, weighed by how much of each, colour weighed by coverage. Drawn large
  // and shrunk, a picture keeps the look of its detail at the size it is seen.
  Image shrunk(int width, int height) const;

  // Whether every pixel is fully opaque.
  bool opaque() const;
  // The pixels as straight 8-bit values, rows top to bottom: RGBA, or RGB when `channels` is 3.
  std::vector<std::uint8_t> pixels8(int channels) const;

 private:
  void blend(int x, int y, Color straight, float coverage);

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace pinfall::assetgen

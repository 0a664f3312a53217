#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "shape.hpp"

namespace pinfall::assetgen {

// A grey coverage grid (0 = empty, 1 = full) used for text, outlines and soft shadows.
class Mask {
 public:
  // An empty mask of the given size.
  Mask(int width, int height);

  // Width in pixels.
  int width() const { return width_; }
  // Height in pixels.
  int height() const { return height_; }
  // Coverage at a pixel; 0 outside the grid.
  float at(int x, int y) const;
  // Sets the coverage at a pixel inside the grid.
  void set(int x, int y, float coverage);

  // Adds a shape (union); `softness` widens the edge ramp to that many pixels.
  void add(const Shape& shape, float softness = 1.0f);

  // This mask grown outwards by `radius` pixels with round corners.
  Mask dilated(float radius) const;
  // This mask softened by a blur of about `radius` pixels.
  Mask blurred(float radius) const;

 private:
  int width_;
  int height_;
  std::vector<float> cover_;
};

}  // namespace pinfall::assetgen

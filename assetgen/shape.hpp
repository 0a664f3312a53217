#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace pinfall::assetgen {

// An axis-aligned rectangle in pixel coordinates.
struct Box {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

// A 2D region given by its signed distance in pixels (negative inside) and a box that holds it.
// Shapes are values: the operators build new shapes and leave their operands untouched.
class Shape {
 public:
  // The signed distance from a point to the edge of the region.
  using Distance = std::function<float(glm::vec2)>;

  // A region with the given bounds and distance function.
  Shape(Box bounds, Distance distance);

  // The signed distance from `p` to the edge; negative inside.
  float distance(glm::vec2 p) const { return distance_(p); }
  // A box that holds every point with distance <= 0.
  const Box& bounds() const { return bounds_; }

  // Union of two regions.
  Shape operator|(const Shape& other) const;
  // This region minus the other.
  Shape operator-(const Shape& other) const;
  // Intersection of two regions.
  Shape operator&(const Shape& other) const;
  // The region grown outwards by `r` pixels (shrunk for negative r); corners become round.
  Shape grown(float r) const;
  // The region moved by `offset`.
  Shape moved(glm::vec2 offset) const;
  // The region turned by `radians` (clockwise on screen, y down) about `pivot`.
  Shape rotated(float radians, glm::vec2 pivot) const;

  // A disc.
  static Shape circle(glm::vec2 centre, float radius);
  // An ellipse (approximate distance, exact edge).
  static Shape ellipse(glm::vec2 centre, glm::vec2 radii);
  // A rectangle with rounded corners of `corner` radius.
  static Shape rect(glm::vec2 centre, glm::vec2 half_size, float corner = 0.0f);
  // A rectangle from its corners.
  static Shape rect_from(glm::vec2 min, glm::vec2 max, float corner = 0.0f);
  // A segment with round ends of the given radius.
  static Shape capsule(glm::vec2 a, glm::vec2 b, float radius);
  // A simple polygon (either winding).
  static Shape polygon(std::vector<glm::vec2> points);
  // A chain of round-ended segments through the points (a thick polyline).
  static Shape polyline(const std::vector<glm::vec2>& points, float radius);
  // A circle outline of the given stroke width.
  static Shape ring(glm::vec2 centre, float radius, float width);
  // A part of a ring from angle `from` to `to` (radians, clockwise from +x on screen), round ends.
  static Shape arc(glm::vec2 centre, float radius, float from, float to, float width);
  // A star with `points` tips; `turn` rotates it (0 puts a tip straight up).
  static Shape star(glm::vec2 centre, float outer, float inner, int points, float turn = 0.0f);
  // Every other one of 2 * `rays` equal wedges around `centre`, reaching `reach` pixels out (sun rays).
  static Shape sunburst(glm::vec2 centre, int rays, float reach, float turn = 0.0f);
  // A regular polygon with `sides` sides and a corner straight up.
  static Shape regular(glm::vec2 centre, float radius, int sides, float turn = 0.0f);

 private:
  Box bounds_;
  Distance distance_;
};

}  // namespace pinfall::assetgen

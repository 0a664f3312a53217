#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <utility>
#include <vector>

#include "color.hpp"

namespace pinfall::assetgen {

// One colour stop of a gradient, at position t in 0..1.
struct Stop {
  float t = 0.0f;
  Color color;
};

// What fills a shape: a colour for every pixel position.
class Paint {
 public:
  // The colour at a position.
  using Source = std::function<Color(glm::vec2)>;

  // One plain colour.
  Paint(Color color);  // implicit: a plain colour is the usual paint
  // A paint computed per pixel.
  explicit Paint(Source source) : kind_(Kind::kSource), source_(std::move(source)) {}

  // The colour at `p` (pixel coordinates).
  Color at(glm::vec2 p) const { return kind_ == Kind::kSolid ? solid_ : evaluate(p); }

  // A gradient along the line from `from` to `to`, clamped beyond its ends.
  static Paint linear(glm::vec2 from, glm::vec2 to, std::vector<Stop> stops);
  // A top-to-bottom gradient between rows y0 and y1.
  static Paint vertical(float y0, float y1, Color top, Color bottom);
  // A gradient outwards from `centre`, reaching the last stop at `radius`.
  static Paint radial(glm::vec2 centre, float radius, std::vector<Stop> stops);

 private:
  // Gradients are kept as data rather than as a Source: they fill most pixels, and a call through
  // std::function per pixel is a large share of the generator's time.
  enum class Kind { kSolid, kLinear, kRadial, kSource };
  // Gradients read a table of this many colours, interpolated, instead of searching the stops.
  static constexpr int kTableSize = 256;

  Color evaluate(glm::vec2 p) const;
  Color lookup(float t) const;
  void build_table(const std::vector<Stop>& stops);

  Kind kind_ = Kind::kSolid;
  Color solid_;
  glm::vec2 origin_{0.0f};
  glm::vec2 axis_{0.0f};  // linear: direction over its squared length; radial: unused
  float radius_ = 1.0f;
  std::vector<Color> table_;
  Source source_;
};

// The colour of a stop list at t (stops sorted by t).
Color gradient_at(const std::vector<Stop>& stops, float t);

}  // namespace pinfall::assetgen

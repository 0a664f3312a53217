/*
 * Builds gradient paints and finds their colour at a pixel. The factories turn two points or a
 * circle into a mapping from position to t and bake the stops into a table; evaluate then computes
 * t and lookup blends two neighbouring entries. Stop lists must not be empty, since the first stop
 * is read unchecked.
 */
#include "paint.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace pinfall::assetgen {

Paint::Paint(Color color) : solid_(color) {}

Color Paint::evaluate(glm::vec2 p) const {
  switch (kind_) {
    case Kind::kSolid:
      return solid_;
    case Kind::kLinear:
      return lookup(glm::dot(p - origin_, axis_));
    case Kind::kRadial:
      return lookup(glm::length(p - origin_) / radius_);
    case Kind::kSource:
      return source_(p);
  }
  return solid_;
}

Color Paint::lookup(float t) const {
  const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(kTableSize - 1);
  // The cap keeps i + 1 inside the table: t = 1 gives x = 255, i = 254 and a full blend to the
  // last entry.
  const int i = std::min(static_cast<int>(x), kTableSize - 2);
  return mix(table_[static_cast<std::size_t>(i)], table_[static_cast<std::size_t>(i) + 1],
             x - static_cast<float>(i));
}

void Paint::build_table(const std::vector<Stop>& stops) {
  table_.resize(kTableSize);
  for (int i = 0; i < kTableSize; ++i) {
    table_[static_cast<std::size_t>(i)] =
        gradient_at(stops, static_cast<float>(i) / static_cast<float>(kTableSize - 1));
  }
}

Color gradient_at(const std::vector<Stop>& stops, float t) {
  if (t <= stops.front().t) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].t) {
      const float span = stops[i].t - stops[i - 1].t;
      return mix(stops[i - 1].color, stops[i].color, span > 0.0f ? (t - stops[i - 1].t) / span : 1.0f);
    }
  }
  return stops.back().color;
}

Paint Paint::linear(glm::vec2 from, glm::vec2 to, std::vector<Stop> stops) {
  Paint paint(stops.front().color);
  paint.kind_ = Kind::kLinear;
  paint.origin_ = from;
  const glm::vec2 axis = to - from;
  // Dividing by the squared length makes the dot product 0 at from and 1 at to. From y 10 to y 30
  // the axis is 0.05, so y 20 gives 0.5.
  paint.axis_ = axis / std::max(glm::dot(axis, axis), 1e-6f);
  paint.build_table(stops);
  return paint;
}

Paint Paint::vertical(float y0, float y1, Color top, Color bottom) {
  return linear({0.0f, y0}, {0.0f, y1}, {{0.0f, top}, {1.0f, bottom}});
}

Paint Paint::radial(glm::vec2 centre, float radius, std::vector<Stop> stops) {
  Paint paint(stops.front().color);
  paint.kind_ = Kind::kRadial;
  paint.origin_ = centre;
  // A zero radius would give 0 / 0 at the centre.
  paint.radius_ = std::max(radius, 1e-6f);
  paint.build_table(stops);
  return paint;
}

}  // namespace pinfall::assetgen

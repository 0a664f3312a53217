/*
 * Builds 2D regions as signed distance functions, each paired with a box that holds the region.
 * The factories supply the basic formulas; the operators and transforms wrap existing functions in
 * new lambdas that capture copies, so a composed shape stays valid after its parts are gone. A
 * query runs down through the nested lambdas to those formulas. A box may be looser than its
 * region but must not cut into it. Coordinates are pixels with y down, so an angle of -pi/2 points
 * up.
 */
#include "shape.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>
#include <utility>

namespace pinfall::assetgen {

static Box merge(const Box& a, const Box& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Where the boxes do not overlap, max would fall below min, so it is raised to min and the box
// collapses to zero size: spans 0..10 and 20..30 give 20..20.
static Box intersect(const Box& a, const Box& b) {
  Box box{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  box.max = glm::max(box.max, box.min);
  return box;
}

// Starts from the first point rather than from zero, so the box does not stretch to the origin.
// The list must not be empty.
static Box points_box(const std::vector<glm::vec2>& points) {
  Box box{points.front(), points.front()};
  for (const glm::vec2& p : points) {
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

static glm::vec2 rotate(glm::vec2 p, float c, float s) {
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Distance from p to the segment ab.
static float segment_distance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a;
  const glm::vec2 ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // The clamp keeps the nearest point between a and b. A zero-length segment has no direction to
  // project on, so h stays 0 and the result is the distance to a.
  const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

Shape::Shape(Box bounds, Distance distance) : bounds_(bounds), distance_(std::move(distance)) {}

Shape Shape::operator|(const Shape& other) const {
  return Shape(merge(bounds_, other.bounds_),
               [a = distance_, b = other.distance_](glm::vec2 p) { return std::min(a(p), b(p)); });
}

// Negating the other distance swaps its inside and outside, so max keeps the points that are in
// this region and out of the other. Cutting cannot enlarge a region, so its own box still holds.
Shape Shape::operator-(const Shape& other) const {
  return Shape(bounds_, [a = distance_, b = other.distance_](glm::vec2 p) { return std::max(a(p), -b(p)); });
}

Shape Shape::operator&(const Shape& other) const {
  return Shape(intersect(bounds_, other.bounds_),
               [a = distance_, b = other.distance_](glm::vec2 p) { return std::max(a(p), b(p)); });
}

Shape Shape::grown(float r) const {
  // A negative r leaves the box as it is, since the shrunk region still fits in it.
  const glm::vec2 pad(std::max(r, 0.0f));
  return Shape({bounds_.min - pad, bounds_.max + pad}, [d = distance_, r](glm::vec2 p) { return d(p) - r; });
}

Shape Shape::moved(glm::vec2 offset) const {
  return Shape({bounds_.min + offset, bounds_.max + offset},
               [d = distance_, offset](glm::vec2 p) { return d(p - offset); });
}

Shape Shape::rotated(float radians, glm::vec2 pivot) const {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  std::vector<glm::vec2> corners;
  // Any corner can become the extreme one after a turn, so all four are turned and boxed again.
  for (const glm::vec2 corner : {bounds_.min, glm::vec2(bounds_.max.x, bounds_.min.y), bounds_.max,
                                 glm::vec2(bounds_.min.x, bounds_.max.y)}) {
    corners.push_back(pivot + rotate(corner - pivot, c, s));
  }
  // Sample in the shape's own frame: turn the point back by the same angle.
  return Shape(points_box(corners),
               [d = distance_, c, s, pivot](glm::vec2 p) { return d(pivot + rotate(p - pivot, c, -s)); });
}

Shape Shape::circle(glm::vec2 centre, float radius) {
  return Shape({centre - radius, centre + radius},
               [centre, radius](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

Shape Shape::ellipse(glm::vec2 centre, glm::vec2 radii) {
  // Scaling the unit-circle distance by the gradient length keeps the edge exact and the ramp ~1 px.
  return Shape({centre - radii, centre + radii}, [centre, radii](glm::vec2 p) {
    const glm::vec2 q = (p - centre) / radii;
    const float k = glm::length(q);
    // At the centre k is 0 and the gradient below would divide by it; the nearest edge there is
    // one smaller radius away.
    if (k < 1e-6f) return -std::min(radii.x, radii.y);
    // The gradient of k with respect to p. With radii (10, 5) and p 12 to the right of the centre,
    // k is 1.2 and the gradient 0.1, so the result is 0.2 / 0.1 = 2 pixels.
    const glm::vec2 grad = q / (radii * k);
    return (k - 1.0f) / std::max(glm::length(grad), 1e-6f);
  });
}

Shape Shape::rect(glm::vec2 centre, glm::vec2 half_size, float corner) {
  // A corner radius larger than a half side would push the rounding past the middle of the
  // rectangle.
  corner = std::min({corner, half_size.x, half_size.y});
  return Shape({centre - half_size, centre + half_size}, [centre, half_size, corner](glm::vec2 p) {
    // Folds the point into one quadrant and measures from the centre of the corner arc. With half
    // size (10, 5), corner 2 and p at (12, 0) from the centre, q is (4, -3), and the result is 4 +
    // 0 - 2 = 2.
    const glm::vec2 q = glm::abs(p - centre) - half_size + corner;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  });
}

Shape Shape::rect_from(glm::vec2 min, glm::vec2 max, float corner) {
  return rect((min + max) * 0.5f, (max - min) * 0.5f, corner);
}

Shape Shape::capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return Shape({glm::min(a, b) - radius, glm::max(a, b) + radius},
               [a, b, radius](glm::vec2 p) { return segment_distance(p, a, b) - radius; });
}

Shape Shape::polygon(std::vector<glm::vec2> points) {
  struct Edge {
    glm::vec2 from, along;
    float inv_len2;
  };
  const Box box = points_box(points);
  std::vector<Edge> edges;
  // j trails i by one and starts at the last point, so the outline closes itself without repeating
  // the first point.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const glm::vec2 along = points[j] - points[i];
    const float len2 = glm::dot(along, along);
    // Repeated points give an edge of no length; a zero inverse makes it act as a single point
    // instead of dividing by zero.
    edges.push_back({points[i], along, len2 > 0.0f ? 1.0f / len2 : 0.0f});
  }
  return Shape(box, [edges = std::move(edges)](glm::vec2 p) {
    // Distance to the nearest edge, signed by the even-odd crossing rule.
    float d2 = std::numeric_limits<float>::max();
    bool inside = false;
    for (const Edge& e : edges) {
      const glm::vec2 w = p - e.from;
      const glm::vec2 b = w - e.along * std::clamp(glm::dot(w, e.along) * e.inv_len2, 0.0f, 1.0f);
      d2 = std::min(d2, glm::dot(b, b));
      const float y_to = e.from.y + e.along.y;
      // Counts the edges that a ray towards +x crosses. The same strict test on both ends counts a
      // shared corner once, and it rejects horizontal edges before the division by along.y.
      if ((e.from.y > p.y) != (y_to > p.y) && p.x < e.from.x + e.along.x * (p.y - e.from.y) / e.along.y)
        inside = !inside;
    }
    return inside ? -std::sqrt(d2) : std::sqrt(d2);
  });
}

Shape Shape::polyline(const std::vector<glm::vec2>& points, float radius) {
  // A single point becomes a capsule from the point to itself, which is a disc. The list must not
  // be empty.
  Shape line = capsule(points[0], points[std::min<std::size_t>(1, points.size() - 1)], radius);
  for (std::size_t i = 2; i < points.size(); ++i) line = line | capsule(points[i - 1], points[i], radius);
  return line;
}

Shape Shape::ring(glm::vec2 centre, float radius, float width) {
  const float outer = radius + width * 0.5f;
  return Shape({centre - outer, centre + outer}, [centre, radius, width](glm::vec2 p) {
    return std::abs(glm::length(p - centre) - radius) - width * 0.5f;
  });
}

Shape Shape::arc(glm::vec2 centre, float radius, float from, float to, float width) {
  const float outer = radius + width * 0.5f;
  const float span = to - from;
  const glm::vec2 end_a = centre + radius * glm::vec2(std::cos(from), std::sin(from));
  const glm::vec2 end_b = centre + radius * glm::vec2(std::cos(to), std::sin(to));
  return Shape({centre - outer, centre + outer}, [=](glm::vec2 p) {
    const glm::vec2 q = p - centre;
    float angle = std::atan2(q.y, q.x) - from;
    const float turn = 2.0f * std::numbers::pi_v<float>;
    // Wraps the angle measured from the start into 0..turn, undoing the jump of atan2 at pi. With
    // from = 3 and a point at -3, -6 becomes about 0.28. The test below therefore needs `to` to be
    // no less than `from`.
    angle -= turn * std::floor(angle / turn);
    if (angle <= span) return std::abs(glm::length(q) - radius) - width * 0.5f;
    // Past the span the nearer end point decides, which gives the stroke its round ends.
    return std::min(glm::length(p - end_a), glm::length(p - end_b)) - width * 0.5f;
  });
}

Shape Shape::star(glm::vec2 centre, float outer, float inner, int points, float turn) {
  std::vector<glm::vec2> v;
  // Tips and notches alternate, so the step is half the angle between tips: 5 points give 10
  // corners, 36 degrees apart.
  const float step = std::numbers::pi_v<float> / static_cast<float>(points);
  for (int i = 0; i < points * 2; ++i) {
    const float angle = turn - std::numbers::pi_v<float> * 0.5f + step * static_cast<float>(i);
    const float r = (i % 2 == 0) ? outer : inner;
    v.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return polygon(std::move(v));
}

Shape Shape::sunburst(glm::vec2 centre, int rays, float reach, float turn) {
  const float period = 2.0f * std::numbers::pi_v<float> / static_cast<float>(rays);
  return Shape({centre - reach, centre + reach}, [=](glm::vec2 p) {
    const glm::vec2 q = p - centre;
    const float r = glm::length(q);
    float a = std::atan2(q.y, q.x) - turn;
    a -= period * std::floor(a / period);
    // Inside the first half of each period; the distance to the nearer side line of the wedge.
    const float half = period * 0.5f;
    // With 4 rays a period is 90 degrees and a half 45. An angle of 10 lies in a ray, 10 from its
    // side; an angle of 60 lies in a gap, 15 from the nearer side.
    const float to_side = a < half ? std::min(a, half - a) : std::min(a - half, period - a);
    // Radius times the sine of the angle to a side line is the perpendicular distance to that
    // line.
    const float d = r * std::sin(std::min(to_side, std::numbers::pi_v<float> * 0.5f));
    // The second term cuts the rays off at the circle of radius `reach`.
    return std::max(a < half ? -d : d, r - reach);
  });
}

Shape Shape::regular(glm::vec2 centre, float radius, int sides, float turn) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < sides; ++i) {
    // The first corner sits straight up when turn is 0, and `radius` reaches to the corners, not
    // to the middles of the sides.
    const float angle = turn - std::numbers::pi_v<float> * 0.5f +
                        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    v.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return polygon(std::move(v));
}

}  // namespace pinfall::assetgen

/*
 * Builds each icon as one Shape by joining, intersecting and subtracting simple parts. icon_shape
 * wraps the centre and size in a Frame, and the helpers map unit coordinates through at and
 * lengths through len, so an icon scales as a whole. The result carries no colour, and whatever is
 * subtracted stays an opening in it.
 */
#include "icons.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace pinfall::assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Icons are designed on a unit box (-0.5 .. 0.5 both ways) and placed by this frame.
struct Frame {
  glm::vec2 c;
  float s;
  glm::vec2 at(float x, float y) const { return c + glm::vec2(x, y) * s; }
  float len(float v) const { return v * s; }
};

Shape polygon(const Frame& f, std::initializer_list<glm::vec2> unit) {
  std::vector<glm::vec2> points;
  for (const glm::vec2 p : unit) points.push_back(f.at(p.x, p.y));
  return Shape::polygon(std::move(points));
}

Shape polyline(const Frame& f, std::initializer_list<glm::vec2> unit, float radius) {
  std::vector<glm::vec2> points;
  for (const glm::vec2 p : unit) points.push_back(f.at(p.x, p.y));
  return Shape::polyline(points, f.len(radius));
}

Shape play(const Frame& f, float shift) {
  return polygon(f, {{-0.30f + shift, -0.38f}, {0.40f + shift, 0.0f}, {-0.30f + shift, 0.38f}})
      .grown(f.len(0.06f));
}

Shape speaker(const Frame& f) {
  return (Shape::rect_from(f.at(-0.44f, -0.14f), f.at(-0.2f, 0.14f)) |
          polygon(f, {{-0.24f, -0.14f}, {0.0f, -0.36f}, {0.0f, 0.36f}, {-0.24f, 0.14f}}))
      .moved({f.len(-0.04f), 0.0f})
      .grown(f.len(0.035f));
}

// A dir of 1 puts the head at x = -0.34, pointing left; -1 mirrors it to point right. Shaft and
// head share the tip, so they join there.
Shape arrow(const Frame& f, float dir) {
  return polyline(f, {{-0.34f * dir, 0.0f}, {0.38f * dir, 0.0f}}, 0.075f) |
         polyline(f, {{0.02f * dir, -0.33f}, {-0.34f * dir, 0.0f}, {0.02f * dir, 0.33f}}, 0.075f);
}

Shape restart(const Frame& f) {
  // With y downwards, -pi/2 is the top and angles grow clockwise. The arc runs from about -58 to
  // 227 degrees, leaving a gap of 0.55 + 0.75 = 1.3 radians around the top for the arrow head.
  const float from = -kPi * 0.5f + 0.55f;
  const float to = -kPi * 0.5f + 2.0f * kPi - 0.75f;
  const float radius = f.len(0.31f);
  const Shape ring = Shape::arc(f.c, radius, from, to, f.len(0.13f));
  const glm::vec2 end = f.c + radius * glm::vec2(std::cos(to), std::sin(to));
  // The direction of growing angle at the end of the arc, so the head points on into the gap.
  const glm::vec2 tangent(-std::sin(to), std::cos(to));
  const glm::vec2 normal(std::cos(to), std::sin(to));
  const Shape head =
      Shape::polygon({end + tangent * f.len(0.22f), end + normal * f.len(0.19f), end - normal * f.len(0.19f)})
          .grown(f.len(0.025f));
  return ring | head;
}

Shape trophy(const Frame& f) {
  // The lower half of a circle, topped by a box of the same width. The box ends at -0.19, slightly
  // past the cut at -0.2, so the two overlap and leave no seam.
  const Shape bowl = (Shape::circle(f.at(0.0f, -0.2f), f.len(0.32f)) &
                      Shape::rect_from(f.at(-0.4f, -0.2f), f.at(0.4f, 0.2f))) |
                     Shape::rect_from(f.at(-0.32f, -0.42f), f.at(0.32f, -0.19f));
  const Shape handles = (Shape::ring(f.at(-0.32f, -0.2f), f.len(0.13f), f.len(0.075f)) |
                         Shape::ring(f.at(0.32f, -0.2f), f.len(0.13f), f.len(0.075f))) -
                        Shape::rect_from(f.at(-0.32f, -0.5f), f.at(0.32f, 0.2f));
  const Shape stem = Shape::rect_from(f.at(-0.06f, 0.08f), f.at(0.06f, 0.3f));
  const Shape base = Shape::rect_from(f.at(-0.24f, 0.28f), f.at(0.24f, 0.42f), f.len(0.04f));
  // The star comes off last, after the bowl has been grown and joined, so it stays a hole of its
  // full size.
  return ((bowl | handles).grown(f.len(0.02f)) | stem | base) -
         Shape::star(f.at(0.0f, -0.2f), f.len(0.13f), f.len(0.055f), 5);
}

Shape ball(const Frame& f) {
  Shape shape = Shape::circle(f.c, f.len(0.42f));
  for (const glm::vec2 hole : {glm::vec2(-0.1f, -0.2f), glm::vec2(0.1f, -0.24f), glm::vec2(0.02f, -0.02f)}) {
    shape = shape - Shape::circle(f.at(hole.x + 0.1f, hole.y), f.len(0.07f));
  }
  return shape;
}

}  // namespace

Shape icon_shape(Icon icon, glm::vec2 centre, float size) {
  const Frame f{centre, size};
  switch (icon) {
    case Icon::kPlay:
      return play(f, 0.04f);
    case Icon::kPause:
      return Shape::rect(f.at(-0.18f, 0.0f), glm::vec2(f.len(0.11f), f.len(0.37f)), f.len(0.06f)) |
             Shape::rect(f.at(0.18f, 0.0f), glm::vec2(f.len(0.11f), f.len(0.37f)), f.len(0.06f));
    case Icon::kResume:
      return Shape::rect(f.at(-0.33f, 0.0f), glm::vec2(f.len(0.075f), f.len(0.35f)), f.len(0.05f)) |
             polygon(f, {{-0.12f, -0.34f}, {0.44f, 0.0f}, {-0.12f, 0.34f}}).grown(f.len(0.05f));
    case Icon::kHome:
      // The door reaches down to 0.5, beyond the wall's end at 0.4, so it opens at the bottom and
      // its lower rounded corners fall outside.
      return polyline(f, {{-0.44f, -0.02f}, {0.0f, -0.4f}, {0.44f, -0.02f}}, 0.07f) |
             (Shape::rect_from(f.at(-0.3f, -0.1f), f.at(0.3f, 0.4f), f.len(0.05f)) -
              Shape::rect_from(f.at(-0.09f, 0.12f), f.at(0.09f, 0.5f), f.len(0.03f)));
    case Icon::kRestart:
      return restart(f);
    case Icon::kSoundOn:
      return speaker(f) | Shape::arc(f.at(0.0f, 0.0f), f.len(0.2f), -0.85f, 0.85f, f.len(0.08f)) |
             Shape::arc(f.at(0.0f, 0.0f), f.len(0.36f), -0.85f, 0.85f, f.len(0.08f));
    case Icon::kSoundOff:
      return speaker(f) | polyline(f, {{0.14f, -0.13f}, {0.4f, 0.13f}}, 0.065f) |
             polyline(f, {{0.14f, 0.13f}, {0.4f, -0.13f}}, 0.065f);
    case Icon::kBack:
      return arrow(f, 1.0f);
    case Icon::kNext:
      return arrow(f, -1.0f);
    case Icon::kPrev:
      return polyline(f, {{0.12f, -0.34f}, {-0.16f, 0.0f}, {0.12f, 0.34f}}, 0.09f);
    case Icon::kClose:
      return polyline(f, {{-0.28f, -0.28f}, {0.28f, 0.28f}}, 0.085f) |
             polyline(f, {{-0.28f, 0.28f}, {0.28f, -0.28f}}, 0.085f);
    case Icon::kInfo:
      return Shape::circle(f.at(0.0f, -0.3f), f.len(0.09f)) |
             polyline(f, {{0.0f, -0.06f}, {0.0f, 0.36f}}, 0.085f);
    case Icon::kCheck:
      return polyline(f, {{-0.34f, 0.02f}, {-0.1f, 0.26f}, {0.36f, -0.24f}}, 0.09f);
    case Icon::kTrophy:
      return trophy(f);
    case Icon::kBall:
      return ball(f);
  }
  // Reached for a value that matches no case above, which gets a plain disc.
  return Shape::circle(centre, size * 0.3f);
}

}  // namespace pinfall::assetgen

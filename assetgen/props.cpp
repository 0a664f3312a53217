/*
 * Draws the bowling pin and ball from signed-distance shapes and gradient or per-pixel paints.
 * pin_shape joins a body cut from the pin_radius profile to a circular head, and draw_pin layers
 * an outline, the shaded body and the stripes over that one shape. draw_ball stacks its sphere
 * shading, holes and gloss in the same way. Later draws cover earlier ones, so their order
 * matters, and y grows downwards, so heights are subtracted from the base.
 */
#include "props.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace pinfall::assetgen {

// Half-width of the pin profile, as a fraction of the height, at fraction t of the height from the base.
// A chubby, friendly version of the real proportions: narrow base, round belly, slim neck, round head.
static float pin_radius(float t) {
  static constexpr std::array<std::array<float, 2>, 9> kProfile{{{0.00f, 0.085f},
                                                                 {0.06f, 0.120f},
                                                                 {0.18f, 0.165f},
                                                                 {0.30f, 0.175f},
                                                                 {0.45f, 0.140f},
                                                                 {0.58f, 0.085f},
                                                                 {0.66f, 0.068f},
                                                                 {0.74f, 0.078f},
                                                                 {0.86f, 0.098f}}};
  for (std::size_t i = 1; i < kProfile.size(); ++i) {
    // Finds the first interval ending at or after t. For t = 0.24 that is 0.18 to 0.30, so u = 0.5
    // and the curve gives about 0.175. Callers keep t at 0 or above, as smaller values would
    // extrapolate the first interval.
    if (t <= kProfile[i][0]) {
      // Catmull-Rom through the neighbouring points keeps the curve smooth.
      const auto& p1 = kProfile[i - 1];
      const auto& p2 = kProfile[i];
      // The end intervals lack an outer neighbour, so their own end point is used twice.
      const auto& p0 = kProfile[i > 1 ? i - 2 : i - 1];
      const auto& p3 = kProfile[i + 1 < kProfile.size() ? i + 1 : i];
      const float u = (t - p1[0]) / (p2[0] - p1[0]);
      const float u2 = u * u;
      const float u3 = u2 * u;
      return 0.5f * ((2.0f * p1[1]) + (-p0[1] + p2[1]) * u +
                     (2.0f * p0[1] - 5.0f * p1[1] + 4.0f * p2[1] - p3[1]) * u2 +
                     (-p0[1] + 3.0f * p1[1] - 3.0f * p2[1] + p3[1]) * u3);
    }
  }
  return kProfile.back()[1];
}

Shape pin_shape(glm::vec2 base, float height) {
  constexpr float kHeadTop = 0.86f;
  const float head_radius = pin_radius(kHeadTop) * height;
  // The head radius is 0.098 of the height, so its centre sits at 0.902 and the circle's top lands
  // exactly at the full height. The body stops at that centre line and the circle supplies the
  // rounded top.
  const float neck_top = 1.0f - head_radius / height;
  const glm::vec2 head_centre = base + glm::vec2(0.0f, -neck_top * height);
  // The body is a lathe profile: its distance is the horizontal gap to the profile, scaled by the
  // profile's slope, which stays close to the true distance for a smooth outline.
  const Shape body(
      Box{base + glm::vec2(-0.18f, -neck_top) * height, base + glm::vec2(0.18f, 0.0f) * height},
      [=](glm::vec2 p) {
        const float t = std::clamp((base.y - p.y) / height, 0.0f, neck_top);
        const float r = pin_radius(std::min(t, kHeadTop));
        const float slope =
            (pin_radius(std::min(t + 0.005f, kHeadTop)) - pin_radius(std::max(t - 0.005f, 0.0f))) / 0.01f;
        // Negative inside, positive outside. Radius and t are both fractions of the height, so the
        // slope needs no scaling; at slope 0.5 a 10 pixel gap becomes about 8.9.
        const float side = (std::abs(p.x - base.x) - r * height) / std::sqrt(1.0f + slope * slope);
        const float bottom = p.y - base.y;
        const float top = (base.y - p.y) - neck_top * height;
        return std::max({side, bottom, top});
      });
  return body | Shape::circle(head_centre, head_radius);
}

void draw_pin(Image& image, glm::vec2 base, float height, Color body, Color stripe) {
  const Shape pin = pin_shape(base, height);
  const float half = 0.175f * height;
  // Cylinder-like shading across the width: lit from the left, a soft rim on the right.
  auto shaded = [base, half](Color c) {
    // The paint is evaluated after this lambda returns, so its inputs are captured by value.
    return Paint(Paint::Source([c, base, half](glm::vec2 p) {
      const float u = std::clamp((p.x - base.x) / half, -1.0f, 1.0f);
      // u runs from -1 at the left to 1 at the right: light is 0.9 at the left edge, 0.93 in the
      // middle and 0.62 at the right.
      const float light = 1.0f - 0.28f * (u + 1.0f) * (u + 1.0f) * 0.25f - 0.1f * u * u;
      const float spec = std::exp(-((u + 0.45f) * (u + 0.45f)) * 18.0f) * 0.35f;
      return Color{std::min(1.0f, c.r * light + spec), std::min(1.0f, c.g * light + spec),
                   std::min(1.0f, c.b * light + spec), c.a};
    }));
  };
  // Drawn first, so the pin covers all but a thin dark ring, which stays at least one pixel wide
  // on small pins.
  image.draw(pin.grown(std::max(1.0f, height * 0.012f)), with_alpha(darken(body, 0.55f), 0.5f));
  image.draw(pin, shaded(body));
  for (const float band : {0.62f, 0.69f}) {
    const Shape strip = Shape::rect_from({base.x - half, base.y - (band + 0.04f) * height},
                                         {base.x + half, base.y - band * height});
    // Intersecting with the pin trims the full-width strip to the neck. At height 100 the stripes
    // span 62 to 66 and 69 to 73 above the base.
    image.draw(pin & strip, shaded(stripe));
  }
}

void draw_ball(Image& image, glm::vec2 centre, float radius, Color base) {
  const glm::vec2 light = centre + glm::vec2(-0.35f, -0.4f) * radius;
  // The far edge lies about 1.53 radii from the off-centre light, so 1.55 brings the darkest stop
  // just past the rim.
  image.draw(Shape::circle(centre, radius),
             Paint::radial(light, radius * 1.55f,
                           {{0.0f, lighten(base, 0.35f)}, {0.45f, base}, {1.0f, darken(base, 0.55f)}}));
  const glm::vec2 holes = centre + glm::vec2(0.18f, -0.22f) * radius;
  const float hole = radius * 0.11f;
  for (const glm::vec2 at :
       {holes + glm::vec2(-0.2f, -0.12f) * radius, holes + glm::vec2(0.16f, -0.18f) * radius,
        holes + glm::vec2(0.0f, 0.2f) * radius}) {
    image.draw(Shape::circle(at, hole), darken(base, 0.75f));
    // The smaller, lower disc leaves a lighter crescent at the top of the hole.
    image.draw(Shape::circle(at + glm::vec2(0.0f, hole * 0.35f), hole * 0.75f), with_alpha(kBlack, 0.6f));
  }
  // Turning the ellipse about its own centre keeps it on the light point.
  image.draw(Shape::ellipse(light, glm::vec2(0.28f, 0.18f) * radius).rotated(-0.6f, light),
             Paint::radial(light, radius * 0.3f,
                           {{0.0f, with_alpha(kWhite, 0.85f)}, {1.0f, with_alpha(kWhite, 0.0f)}}),
             3.0f);
}

}  // namespace pinfall::assetgen

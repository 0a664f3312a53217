#pragma once

#include <glm/vec2.hpp>

#include "color.hpp"
#include "image.hpp"
#include "shape.hpp"

namespace pinfall::assetgen {

// The outline of a standing bowling pin whose base centre is at `base` and whose top is `height` above.
Shape pin_shape(glm::vec2 base, float height);

// A shaded standing pin with two neck stripes.
void draw_pin(Image& image, glm::vec2 base, float height, Color body = kWhite,
              Color stripe = Color{0.86f, 0.12f, 0.16f, 1.0f});

// A shaded bowling ball with three finger holes, lit from the top left.
void draw_ball(Image& image, glm::vec2 centre, float radius, Color base);

}  // namespace pinfall::assetgen

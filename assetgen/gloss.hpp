#pragma once

#include <glm/vec2.hpp>

#include "color.hpp"
#include "image.hpp"
#include "shape.hpp"

namespace pinfall::assetgen {

// A soft shadow of a shape: moved by `offset` and blurred over about `blur` pixels.
void draw_soft_shadow(Image& image, const Shape& shape, glm::vec2 offset, float blur, Color color);

// A shiny candy-like body (buttons, pills): a drop shadow, a darker rim, a vertical gradient and a top
// highlight. A pressed body sits lower and darker with an inset shade instead of a highlight.
// Returns how far the body was moved down, so the caller can move its content with it.
float draw_glossy(Image& image, const Shape& body, Color base, bool pressed);

}  // namespace pinfall::assetgen

#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "color.hpp"
#include "font.hpp"
#include "image.hpp"

namespace pinfall::assetgen {

// How a big game label looks: a top-to-bottom fill, an outline and a soft drop shadow.
struct TextStyle {
  Color top = kWhite;
  Color bottom = kWhite;
  Color outline = kClear;
  float outline_width = 0.0f;
  Color shadow = kClear;
  glm::vec2 shadow_offset{0.0f, 0.0f};
  float shadow_blur = 0.0f;
};

// Draws one line of text centred (by its ink) on `centre` at `pixel_height`; returns the ink box.
Box draw_label(Image& image, const Font& font, std::string_view text, glm::vec2 centre, float pixel_height,
               const TextStyle& style);

// The largest pixel height, at most `max_height`, at which the text is no wider than `max_width`.
float fit_height(const Font& font, std::string_view text, float max_width, float max_height);

}  // namespace pinfall::assetgen

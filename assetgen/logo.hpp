#pragma once

#include <glm/vec2.hpp>

#include "font.hpp"
#include "image.hpp"

namespace pinfall::assetgen {

// The game's name as a logo: warm gradient letters in a dark outline, a white outer rim and a shadow,
// centred on `centre`, the letters about `height` pixels tall, never wider than `max_width`.
void draw_logo(Image& image, const Font& font, glm::vec2 centre, float height, float max_width);

}  // namespace pinfall::assetgen

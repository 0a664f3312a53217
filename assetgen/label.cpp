/*
 * Renders the text once as an ink mask, derives the outline and shadow masks from it, and paints
 * back to front: shadow, outline, gradient letters. fit_height picks a size beforehand.
 */
#include "label.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace pinfall::assetgen {

Box draw_label(Image& image, const Font& font, std::string_view text, glm::vec2 centre, float pixel_height,
               const TextStyle& style) {
  const float reach = style.outline_width + 3.0f * style.shadow_blur +
                      std::max(std::abs(style.shadow_offset.x), std::abs(style.shadow_offset.y));
  // Room for everything outside the ink, since masks do not grow when dilated or blurred. Outline
  // 12, blur 6 and offset 10 reach 40, so the pad is 42.
  const int pad = static_cast<int>(std::ceil(reach)) + 2;
  const Mask ink = font.render(text, pixel_height, pad);
  const glm::vec2 size(static_cast<float>(ink.width()), static_cast<float>(ink.height()));
  const glm::vec2 origin = glm::round(centre - size * 0.5f);
  const Mask body = style.outline_width > 0.0f ? ink.dilated(style.outline_width) : ink;

  if (style.shadow.a > 0.0f) {
    const Mask shadow = style.shadow_blur > 0.0f ? body.blurred(style.shadow_blur) : body;
    image.draw(shadow, style.shadow, origin + style.shadow_offset);
  }
  if (style.outline_width > 0.0f) image.draw(body, style.outline, origin);
  const float pad_f = static_cast<float>(pad);
  const Box box{origin + pad_f, origin + size - pad_f};
  image.draw(ink, Paint::vertical(box.min.y, box.max.y, style.top, style.bottom), origin);
  return box;
}

float fit_height(const Font& font, std::string_view text, float max_width, float max_height) {
  const float width = font.measure(text, max_height);
  // Assumes width scales with height: 200 wide at height 100 with a limit of 150 gives 75.
  return width <= max_width ? max_height : max_height * max_width / width;
}

}  // namespace pinfall::assetgen

#include "logo.hpp"

#include "label.hpp"

namespace pinfall::assetgen {

void draw_logo(Image& image, const Font& font, glm::vec2 centre, float height, float max_width) {
  constexpr const char* kName = "PINFALL";
  // Font sizes are given ascender to descender; capitals fill about 73% of that in DejaVu Sans Bold.
  const float size = fit_height(font, kName, max_width * 0.9f, height / 0.73f);
  const float unit = size * 0.73f;
  TextStyle rim;
  rim.top = kWhite;
  rim.bottom = kWhite;
  rim.outline = kWhite;
  rim.outline_width = unit * 0.13f;
  rim.shadow = with_alpha(hex(0x1A0A40), 0.45f);
  rim.shadow_offset = {0.0f, unit * 0.08f};
  rim.shadow_blur = unit * 0.03f;
  draw_label(image, font, kName, centre, size, rim);
  TextStyle letters;
  letters.top = hex(0xFFE66D);
  letters.bottom = hex(0xFF7A2F);
  letters.outline = hex(0x3B1C6E);
  letters.outline_width = unit * 0.065f;
  const Box box = draw_label(image, font, kName, centre, size, letters);
  // A glint across the upper half of the letters.
  image.draw(font.render(kName, size, 0),
             Paint::vertical(box.min.y, box.min.y + (box.max.y - box.min.y) * 0.45f,
                             with_alpha(kWhite, 0.55f), with_alpha(kWhite, 0.0f)),
             box.min);
}

}  // namespace pinfall::assetgen

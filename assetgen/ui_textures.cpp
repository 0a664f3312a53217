// Panels, the logo, the loading spinner and the small pieces of the scorecard and pin diagram.

#include <cmath>
#include <string_view>

#include "gloss.hpp"
#include "label.hpp"
#include "logo.hpp"
#include "props.hpp"
#include "recipes.hpp"

namespace pinfall::assetgen {

namespace {

constexpr float kTau = 6.2831853f;

// A ring whose opacity grows around the circle into a round bright head: it reads as motion when
// the picture is turned.
Image spinner() {
  Image image(256, 256);
  const glm::vec2 c(128.0f, 128.0f);
  constexpr float kRadius = 96.0f;
  constexpr float kWidth = 24.0f;
  constexpr float kHeadAngle = -kTau * 0.25f;
  const Paint tail(Paint::Source([c](glm::vec2 p) {
    const glm::vec2 q = p - c;
    float t = (std::atan2(q.y, q.x) - kHeadAngle) / kTau;
    t -= std::floor(t);
    return with_alpha(mix(hex(0x9FE8FF), kWhite, t), t * t);
  }));
  image.draw(Shape::ring(c, kRadius, kWidth + 10.0f), with_alpha(kWhite, 0.12f), 8.0f);
  image.draw(Shape::ring(c, kRadius, kWidth), tail);
  image.draw(
      Shape::circle(c + kRadius * glm::vec2(std::cos(kHeadAngle), std::sin(kHeadAngle)), kWidth * 0.5f),
      kWhite);
  return image;
}

// A rounded window: cream body, coloured header band within the top 100 px, so it can be drawn as a
// nine-slice with 100 px borders; an optional title sits in the band.
Image panel(const Font& font, std::string_view title) {
  constexpr float kSize = 512.0f;
  Image image(512, 512);
  const Shape body = Shape::rect_from({14.0f, 10.0f}, {kSize - 14.0f, kSize - 20.0f}, 44.0f);
  draw_soft_shadow(image, body, {0.0f, 8.0f}, 16.0f, with_alpha(kBlack, 0.3f));
  image.draw(body, with_alpha(hex(0xE2D6C4), 0.97f));
  const Shape inner = body.grown(-5.0f);
  image.draw(inner, with_alpha(hex(0xFFF9EF), 0.96f));
  const Shape band = inner & Shape::rect_from({0.0f, 0.0f}, {kSize, 92.0f});
  image.draw(band, Paint::vertical(15.0f, 92.0f, hex(0xFF9A3C), hex(0xFF5E62)));
  image.draw(band & Shape::rect_from({0.0f, 0.0f}, {kSize, 40.0f}), with_alpha(kWhite, 0.18f));
  image.draw(Shape::rect_from({19.0f, 92.0f}, {kSize - 19.0f, 96.0f}), hex(0xD94B4F));
  if (!title.empty()) {
    TextStyle style;
    style.outline = hex(0xB23A3E);
    style.outline_width = 4.0f;
    style.shadow = with_alpha(hex(0x7A1F22), 0.5f);
    style.shadow_offset = {0.0f, 4.0f};
    style.shadow_blur = 2.0f;
    draw_label(image, font, title, {kSize * 0.5f, 54.0f}, fit_height(font, title, 400.0f, 58.0f), style);
  }
  return image;
}

Image pin_icon() {
  Image image(64, 128);
  draw_pin(image, {32.0f, 124.0f}, 118.0f);
  return image;
}

// One frame of the scorecard: a white box with a thin border and a small box for the second ball.
Image scorebox() {
  Image image(128, 128, kWhite);
  const Color border = hex(0x2B3A67);
  const Shape outer = Shape::rect_from({0.0f, 0.0f}, {128.0f, 128.0f});
  image.draw(outer - Shape::rect_from({3.0f, 3.0f}, {125.0f, 125.0f}), border);
  image.draw(
      Shape::rect_from({78.0f, 0.0f}, {128.0f, 50.0f}) - Shape::rect_from({81.0f, 3.0f}, {125.0f, 47.0f}),
      border);
  return image;
}

// "LOADING..." on a dark, slightly see-through plate: shown over a screen while the next one loads.
Image loading(const Font& font) {
  Image image(512, 160);
  const Shape plate = Shape::rect({256.0f, 80.0f}, {236.0f, 64.0f}, 40.0f);
  draw_soft_shadow(image, plate, {0.0f, 6.0f}, 12.0f, with_alpha(kBlack, 0.35f));
  image.draw(plate, with_alpha(hex(0x16213E), 0.92f));
  TextStyle style;
  style.shadow = with_alpha(kBlack, 0.5f);
  style.shadow_offset = {0.0f, 3.0f};
  style.shadow_blur = 2.0f;
  draw_label(image, font, "LOADING...", {256.0f, 80.0f}, fit_height(font, "LOADING...", 400.0f, 64.0f), style);
  return image;
}

Image title(const Font& font) {
  Image image(1024, 256);
  draw_logo(image, font, {512.0f, 124.0f}, 150.0f, 960.0f);
  return image;
}

}  // namespace

void make_ui_textures(AssetWriter& out, const Font& font) {
  out.texture("spinner", spinner());
  out.texture("panel", panel(font, ""));
  out.texture("credits_panel", panel(font, "CREDITS"));
  out.texture("pin_icon", pin_icon());
  out.texture("scorebox", scorebox());
  out.texture("white", Image(4, 4, kWhite));
  out.texture("title", title(font));
  out.texture("loading", loading(font));
}

}  // namespace pinfall::assetgen

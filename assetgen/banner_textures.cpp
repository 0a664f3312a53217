// The big event banners: bold outlined text on a starburst or a ribbon, on a transparent background.

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <string_view>
#include <vector>

#include "label.hpp"
#include "recipes.hpp"
#include "rng.hpp"

namespace pinfall::assetgen {

namespace {

// Drawn on a canvas of 1024 x 320 and shrunk to the picture's size: the lane shows a banner 700 x 219
// pixels on its 720-wide screen (a moment at 1.15 times that as it pops in).
constexpr int kWidth = 1024;
constexpr int kHeight = 320;
constexpr int kPictureWidth = 704;
constexpr int kPictureHeight = 220;
constexpr glm::vec2 kCentre{kWidth * 0.5f, kHeight * 0.5f};

enum class Backing { kBurst, kRibbon };

struct Banner {
  std::string_view name;
  std::string_view text;
  Backing backing;
  Color main;     // the burst or ribbon colour
  Color outline;  // the text outline, also the ribbon's folds
  Color text_bottom;
};

constexpr std::array<Banner, 8> kBanners{{
    {"banner_strike", "STRIKE!", Backing::kBurst, hex(0xFFB020), hex(0xB3261E), hex(0xFFE45C)},
    {"banner_turkey", "TURKEY!", Backing::kBurst, hex(0xFF6A3D), hex(0x7A1F5C), hex(0xFFD36E)},
    {"banner_spare", "SPARE!", Backing::kRibbon, hex(0x2F9BFF), hex(0x173E8C), hex(0xBFE6FF)},
    {"banner_p1", "PLAYER 1", Backing::kRibbon, hex(0x2FB8FF), hex(0x14508C), hex(0xD6F1FF)},
    {"banner_p2", "PLAYER 2", Backing::kRibbon, hex(0xFF5A78), hex(0x8C1834), hex(0xFFD9E0)},
    {"banner_gameover", "GAME OVER", Backing::kRibbon, hex(0x8A5CFF), hex(0x3A1C7A), hex(0xE6D9FF)},
    {"banner_stage_clear", "STAGE CLEAR!", Backing::kBurst, hex(0x4CD964), hex(0x17643A), hex(0xEFFFB0)},
    {"banner_time_up", "TIME UP", Backing::kRibbon, hex(0xFF8A1F), hex(0x8C3A0A), hex(0xFFE6C2)},
}};

// A starburst stretched to an ellipse: `rays` straight-sided spikes whose tips lie on the ellipse of
// `radii` and whose valleys lie at `valley` times that. The distance is measured in the unstretched
// star, where every sector is alike, and rescaled by its gradient back to pixels: exact enough at the
// edge for anti-aliasing, and far cheaper than a polygon with many sides.
Shape burst(glm::vec2 radii, float valley, int rays, float turn) {
  const float sector = 2.0f * std::numbers::pi_v<float> / static_cast<float>(rays);
  const glm::vec2 tip(1.0f, 0.0f);
  const glm::vec2 edge = valley * glm::vec2(std::cos(sector * 0.5f), std::sin(sector * 0.5f)) - tip;
  const float edge_len2 = glm::dot(edge, edge);
  return Shape(Box{kCentre - radii, kCentre + radii}, [=](glm::vec2 p) {
    const glm::vec2 q = (p - kCentre) / radii;
    const float angle = std::atan2(q.y, q.x) - turn;
    const float tip_angle = sector * std::round(angle / sector);
    const float offset = angle - tip_angle;
    const float r = glm::length(q);
    const glm::vec2 local(r * std::cos(offset), r * std::abs(std::sin(offset)));
    const glm::vec2 w = local - tip;
    const glm::vec2 away = w - edge * std::clamp(glm::dot(w, edge) / edge_len2, 0.0f, 1.0f);
    const float dist = glm::length(away);
    if (dist < 1e-6f) return 0.0f;
    const bool inside = edge.x * w.y - edge.y * w.x > 0.0f;
    // The gradient in the sector's frame, turned back into the picture and scaled to pixels.
    glm::vec2 n = away / dist * (inside ? -1.0f : 1.0f);
    if (offset < 0.0f) n.y = -n.y;
    const float c = std::cos(tip_angle + turn);
    const float s = std::sin(tip_angle + turn);
    const glm::vec2 g = glm::vec2(c * n.x - s * n.y, s * n.x + c * n.y) / radii;
    return (inside ? -dist : dist) / std::max(glm::length(g), 1e-6f);
  });
}

void draw_burst(Image& image, const Banner& b) {
  // The burst is measured once into a mask; its outline and shadow are grown from that.
  Mask outer(kWidth, kHeight);
  outer.add(burst({466.0f, 146.0f}, 0.8f, 18, 0.0f));
  const Mask rim = outer.dilated(5.0f);
  image.draw(rim.blurred(6.0f), with_alpha(darken(b.outline, 0.3f), 0.35f), {0.0f, 8.0f});
  image.draw(rim, b.outline);
  image.draw(outer,
             Paint::radial(kCentre, 470.0f,
                           {{0.0f, lighten(b.main, 0.55f)}, {0.6f, b.main}, {1.0f, darken(b.main, 0.12f)}}));
  Mask inner(kWidth, kHeight);
  inner.add(burst({362.0f, 114.0f}, 0.8f, 18, std::numbers::pi_v<float> / 18.0f));
  image.draw(inner, with_alpha(lighten(b.main, 0.7f), 0.55f));
  // A few sparkles around the burst.
  Rng rng(99);
  for (int i = 0; i < 7; ++i) {
    const float a = rng.range(0.0f, 6.2831853f);
    const glm::vec2 at =
        kCentre + glm::vec2(std::cos(a) * rng.range(380.0f, 480.0f), std::sin(a) * rng.range(105.0f, 140.0f));
    const float s = rng.range(10.0f, 18.0f);
    image.draw(Shape::star(at, s, s * 0.28f, 4), with_alpha(kWhite, 0.95f));
  }
}

// A band with a gentle arch, tails folded behind its two ends.
void draw_ribbon(Image& image, const Banner& b) {
  auto arch = [](float x) {
    const float u = (x - kCentre.x) / 380.0f;
    return 18.0f * u * u;
  };
  const float half_height = 68.0f;
  const float half_width = 370.0f;
  // The band's distance measured across the arched centre line; the arch is shallow enough for that
  // to be a faithful distance, and it is far cheaper than a many-sided polygon.
  const Shape body(Box{{kCentre.x - half_width, kCentre.y - half_height},
                       {kCentre.x + half_width, kCentre.y + half_height + 20.0f}},
                   [arch, half_width, half_height](glm::vec2 p) {
                     const float across = std::abs(p.y - kCentre.y - arch(p.x)) - half_height;
                     const float along = std::abs(p.x - kCentre.x) - half_width;
                     return std::max(across, along);
                   });
  const Color tail = darken(b.main, 0.2f);
  for (const float side : {-1.0f, 1.0f}) {
    auto at = [&](float dx, float dy) { return glm::vec2(kCentre.x + side * dx, kCentre.y + dy); };
    const Shape end = Shape::polygon(
        {at(310.0f, -40.0f), at(480.0f, -40.0f), at(440.0f, 22.0f), at(480.0f, 84.0f), at(310.0f, 84.0f)});
    const Shape fold = Shape::polygon({at(310.0f, 50.0f), at(370.0f, 86.0f), at(370.0f, 50.0f)});
    image.draw(end.grown(4.0f).moved({0.0f, 8.0f}), with_alpha(kBlack, 0.22f), 10.0f);
    image.draw(end.grown(4.0f), b.outline);
    image.draw(end, Paint::vertical(kCentre.y - 40.0f, kCentre.y + 84.0f, tail, darken(b.main, 0.35f)));
    image.draw(fold, darken(b.outline, 0.25f));
  }
  image.draw(body.grown(4.0f).moved({0.0f, 9.0f}), with_alpha(kBlack, 0.25f), 12.0f);
  image.draw(body.grown(5.0f), b.outline);
  image.draw(body, Paint::vertical(kCentre.y - half_height, kCentre.y + half_height + 18.0f,
                                   lighten(b.main, 0.3f), darken(b.main, 0.1f)));
  image.draw(body & Shape::rect_from({0.0f, 0.0f}, {kWidth, kCentre.y - 18.0f}), with_alpha(kWhite, 0.16f));
  image.draw(body.grown(-9.0f) - body.grown(-12.0f), with_alpha(kWhite, 0.35f));
}

Image banner(const Banner& b, const Font& font) {
  Image image(kWidth, kHeight);
  if (b.backing == Backing::kBurst)
    draw_burst(image, b);
  else
    draw_ribbon(image, b);
  const float height = fit_height(font, b.text, b.backing == Backing::kBurst ? 700.0f : 620.0f, 150.0f);
  TextStyle style;
  style.top = kWhite;
  style.bottom = b.text_bottom;
  style.outline = b.outline;
  style.outline_width = 11.0f;
  style.shadow = with_alpha(darken(b.outline, 0.5f), 0.55f);
  style.shadow_offset = {0.0f, 9.0f};
  style.shadow_blur = 4.0f;
  draw_label(image, font, b.text, kCentre + glm::vec2(0.0f, b.backing == Backing::kRibbon ? 6.0f : 0.0f),
             height, style);
  return image.shrunk(kPictureWidth, kPictureHeight);
}

}  // namespace

void make_banner_textures(AssetWriter& out, const Font& font) {
  for (const Banner& b : kBanners) out.texture(b.name, banner(b, font));
}

}  // namespace pinfall::assetgen

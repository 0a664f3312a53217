// Six invented team flags with rounded corners, and the frame that marks the chosen one.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "props.hpp"
#include "recipes.hpp"

namespace pinfall::assetgen {

namespace {

// Size of each flag image in pixels. The literal coordinates in kFlags and the drawing functions
// assume it, with y growing downwards.
constexpr int kWidth = 256;
constexpr int kHeight = 160;

enum class Motif { kDiagonal, kChevron, kBands, kQuarters, kWaves, kArrows };
enum class Emblem { kStar, kDisc, kRing, kThreeStars, kPin };

// One row of kFlags. emblem_size is a radius for the disc and the ring but the height for the pin.
// For kBands, emblem_at and emblem_size also place the larger disc behind the emblem.
struct FlagDesign {
  Motif motif;
  Color a, b, c;  // field, second field, accent
  Emblem emblem;
  Color emblem_color;
  glm::vec2 emblem_at;
  float emblem_size;
};

// Field, second field, accent; emblem, its colour, where and how big.
// clang-format off
constexpr std::array<FlagDesign, 6> kFlags{{
    {Motif::kDiagonal, hex(0xFF6B4A), hex(0x22306E), hex(0xFFC93C),
     Emblem::kPin, kWhite, {62.0f, 58.0f}, 96.0f},
    {Motif::kChevron, hex(0x6B3FC9), hex(0x6FE3C1), hex(0xFFD23F),
     Emblem::kStar, hex(0x6B3FC9), {38.0f, 80.0f}, 18.0f},
    {Motif::kBands, hex(0xE83E8C), hex(0xFFFFFF), hex(0x2B2D7C),
     Emblem::kDisc, hex(0xFFC93C), {128.0f, 80.0f}, 30.0f},
    {Motif::kQuarters, hex(0x1FB5AD), hex(0xFFF3D6), hex(0xFF6F59),
     Emblem::kRing, hex(0xFF6F59), {128.0f, 80.0f}, 34.0f},
    {Motif::kWaves, hex(0x3FA9F5), hex(0xFFFFFF), hex(0x1D5FA8),
     Emblem::kStar, hex(0xFFD93D), {196.0f, 46.0f}, 26.0f},
    {Motif::kArrows, hex(0x1E6B52), hex(0xB6E94A), hex(0xFFFFFF),
     Emblem::kThreeStars, hex(0xFFD23F), {200.0f, 36.0f}, 11.0f},
}};
// clang-format on

Shape flag_body() {
  // Centre (128, 79) and half extents (124, 75) give x 4 to 252 and y 4 to 154. The margin leaves
  // room for the drop shadow and for flag_frame, which grows this same shape by 3 pixels.
  return Shape::rect({kWidth * 0.5f, kHeight * 0.5f - 1.0f}, {kWidth * 0.5f - 4.0f, kHeight * 0.5f - 5.0f},
                     16.0f);
}

// A band between two sine curves across the flag, as a polygon.
Shape wave_band(float y, float thickness, float amplitude, float phase) {
  std::vector<glm::vec2> top;
  std::vector<glm::vec2> bottom;
  // The 33 samples run from x = -4 to 260, past both sides of the flag, so the band's straight
  // ends vanish when the caller intersects it with the body.
  for (int i = 0; i <= 32; ++i) {
    const float x = -4.0f + (kWidth + 8.0f) * static_cast<float>(i) / 32.0f;
    const float w = amplitude * std::sin(x / kWidth * 6.2831853f * 1.5f + phase);
    top.push_back({x, y + w});
    bottom.push_back({x, y + w + thickness});
  }
  // The lower edge goes in reversed, so the outline runs right along the top and back left along
  // the bottom; in the same order it would cross itself.
  top.insert(top.end(), bottom.rbegin(), bottom.rend());
  return Shape::polygon(std::move(top));
}

void draw_motif(Image& image, const FlagDesign& f, const Shape& body) {
  const float w = kWidth;
  const float h = kHeight;
  image.draw(body, f.a);
  switch (f.motif) {
    case Motif::kDiagonal:
      image.draw(body & Shape::polygon({{0.0f, h}, {w, 0.0f}, {w, h}}), f.b);
      // Lies over the seam between the two fields. Its ends sit 10 pixels outside the flag so the
      // body cuts off the round caps.
      image.draw(body & Shape::capsule({-10.0f, h + 6.0f}, {w + 10.0f, -6.0f}, 7.0f), f.c);
      break;
    case Motif::kChevron:
      image.draw(body & Shape::rect_from({0.0f, h / 3.0f}, {w, 2.0f * h / 3.0f}), f.b);
      image.draw(body & Shape::polygon({{0.0f, -8.0f}, {118.0f, h * 0.5f}, {0.0f, h + 8.0f}}), kWhite);
      image.draw(body & Shape::polygon({{0.0f, 6.0f}, {100.0f, h * 0.5f}, {0.0f, h - 6.0f}}), f.c);
      break;
    case Motif::kBands:
      for (const float x : {70.0f, 186.0f}) image.draw(body & Shape::rect({x, h * 0.5f}, {13.0f, h}), f.b);
      image.draw(Shape::circle(f.emblem_at, f.emblem_size + 8.0f), f.c);
      break;
    case Motif::kQuarters:
      image.draw(body & Shape::rect_from({w * 0.5f, 0.0f}, {w, h * 0.5f}), f.b);
      image.draw(body & Shape::rect_from({0.0f, h * 0.5f}, {w * 0.5f, h}), f.b);
      break;
    case Motif::kWaves:
      for (int i = 0; i < 3; ++i) {
        const float y = 92.0f + 22.0f * static_cast<float>(i);
        image.draw(body & wave_band(y, 10.0f, 6.0f, static_cast<float>(i) * 0.6f), i == 1 ? f.c : f.b);
      }
      break;
    case Motif::kArrows:
      for (int i = 0; i < 2; ++i) {
        const float x = 70.0f + 52.0f * static_cast<float>(i);
        image.draw(body & Shape::polyline({{x, 30.0f}, {x + 44.0f, h * 0.5f}, {x, h - 30.0f}}, 11.0f),
                   i == 0 ? f.b : f.c);
      }
      break;
  }
}

void draw_emblem(Image& image, const FlagDesign& f) {
  const Color shade = with_alpha(kBlack, 0.18f);
  auto with_shadow = [&](const Shape& s, Color c) {
    image.draw(s.moved({0.0f, 2.5f}), shade, 2.0f);
    image.draw(s, c);
  };
  switch (f.emblem) {
    case Emblem::kStar:
      with_shadow(Shape::star(f.emblem_at, f.emblem_size, f.emblem_size * 0.45f, 5).grown(1.5f),
                  f.emblem_color);
      break;
    case Emblem::kDisc:
      with_shadow(Shape::circle(f.emblem_at, f.emblem_size), f.emblem_color);
      break;
    case Emblem::kRing:
      with_shadow(Shape::ring(f.emblem_at, f.emblem_size, 13.0f), f.emblem_color);
      break;
    case Emblem::kThreeStars:
      // With emblem_at (200, 36) the stars sit at (174, 42), (200, 36) and (226, 42), the outer
      // two 6 pixels lower.
      for (int i = -1; i <= 1; ++i) {
        const glm::vec2 at =
            f.emblem_at + glm::vec2(static_cast<float>(i) * 26.0f, std::abs(static_cast<float>(i)) * 6.0f);
        with_shadow(Shape::star(at, f.emblem_size, f.emblem_size * 0.45f, 5).grown(1.0f), f.emblem_color);
      }
      break;
    case Emblem::kPin: {
      // Centred on the emblem point, leaning with the diagonal.
      const glm::vec2 base = f.emblem_at + glm::vec2(0.0f, f.emblem_size * 0.5f);
      // Turning about emblem_at rather than the base keeps the middle of the pin in place. Before
      // the turn, base is (62, 106).
      with_shadow(pin_shape(base, f.emblem_size).rotated(0.55f, f.emblem_at), f.emblem_color);
      break;
    }
  }
}

Image flag(const FlagDesign& f) {
  Image image(kWidth, kHeight);
  const Shape body = flag_body();
  image.draw(body.moved({0.0f, 3.0f}), with_alpha(kBlack, 0.25f), 4.0f);
  // The cloth gets its own image so the ripple filter changes motif and emblem but not the shadow
  // already drawn into image.
  Image cloth(kWidth, kHeight);
  draw_motif(cloth, f, body);
  draw_emblem(cloth, f);
  // A gentle ripple of light across the cloth.
  cloth.filter([](glm::vec2 p, Color c) {
    // k stays within 0.93 to 1.07, so the channels need a clamp at 1 but not at 0. Alpha is left
    // alone, which keeps the outline as drawn.
    const float k = 1.0f + 0.07f * std::sin(p.x / kWidth * 6.2831853f * 1.3f + p.y / kHeight * 1.2f + 0.6f);
    return Color{std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
  });
  image.draw(cloth);
  image.draw(body & Shape::rect_from({0.0f, 0.0f}, {kWidth, kHeight * 0.45f}),
             Paint::vertical(0.0f, kHeight * 0.45f, with_alpha(kWhite, 0.28f), with_alpha(kWhite, 0.0f)));
  image.draw(body - body.grown(-3.0f), with_alpha(kBlack, 0.22f));
  return image;
}

// Draws a hollow border: growing the body by 3 and cutting out the shape 9 further in leaves a
// band that reaches 3 pixels outside the flag's edge and 6 inside it. The middle is not painted.
Image flag_frame() {
  Image image(kWidth, kHeight);
  const Shape body = flag_body().grown(3.0f);
  const Shape frame = body - body.grown(-9.0f);
  image.draw(frame.grown(1.5f), with_alpha(hex(0xFFF3B0), 0.55f), 4.0f);
  image.draw(frame, Paint::vertical(0.0f, kHeight, hex(0xFFE45C), hex(0xFF9F1C)));
  image.draw(body.grown(-3.0f) - body.grown(-5.0f), with_alpha(kWhite, 0.7f));
  return image;
}

}  // namespace

// The suffix is the row's index in kFlags, flag_0 to flag_5, so reordering the table changes which
// design a name refers to.
void make_flag_textures(AssetWriter& out, const Font&) {
  for (std::size_t i = 0; i < kFlags.size(); ++i) out.texture("flag_" + std::to_string(i), flag(kFlags[i]));
  out.texture("flag_frame", flag_frame());
}

}  // namespace pinfall::assetgen

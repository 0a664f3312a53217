// Round icon buttons and pill buttons with a text label, each in a normal and a pressed state.

#include <array>
#include <string>
#include <string_view>

#include "gloss.hpp"
#include "icons.hpp"
#include "label.hpp"
#include "recipes.hpp"

namespace pinfall::assetgen {

namespace {

// The name becomes the picture's file name without extension, and the pressed picture adds
// "_pressed" to it, so names must be unique across both tables.
struct IconButton {
  std::string_view name;
  Icon icon;
  Color color;
};

constexpr Color kGreen = hex(0x34C759);
constexpr Color kBlue = hex(0x2F8CFF);
constexpr Color kOrange = hex(0xFF9F1C);
constexpr Color kRed = hex(0xFF4D5E);
constexpr Color kPurple = hex(0x9B5CFF);
constexpr Color kTeal = hex(0x18C2C2);
constexpr Color kGold = hex(0xFFC22E);
constexpr Color kPink = hex(0xFF5FA8);

// The size is written out and must match the rows: an extra row fails to compile, while a missing
// one leaves an entry with an empty name that would still be drawn and written.
constexpr std::array<IconButton, 15> kIconButtons{{
    {"btn_play", Icon::kPlay, kGreen},
    {"btn_pause", Icon::kPause, kOrange},
    {"btn_resume", Icon::kResume, kGreen},
    {"btn_menu", Icon::kHome, kBlue},
    {"btn_restart", Icon::kRestart, kOrange},
    {"btn_sound_on", Icon::kSoundOn, kTeal},
    {"btn_sound_off", Icon::kSoundOff, hex(0x8E96A8)},
    {"btn_back", Icon::kBack, kBlue},
    {"btn_next", Icon::kNext, kBlue},
    {"btn_prev", Icon::kPrev, kPurple},
    {"btn_close", Icon::kClose, kRed},
    {"btn_credits", Icon::kInfo, kBlue},
    {"btn_ok", Icon::kCheck, kGreen},
    {"btn_highscores", Icon::kTrophy, kGold},
    {"btn_ball", Icon::kBall, kPurple},
}};

struct TextButton {
  std::string_view name;
  std::string_view text;
  Color color;
};

// File name and label are independent: btn_text_continue reads "NEXT", while btn_text_next reads
// "NEXT STAGE".
constexpr std::array<TextButton, 18> kTextButtons{{
    {"btn_text_play", "PLAY", kGreen},
    {"btn_text_single", "1 PLAYER", kBlue},
    {"btn_text_double", "2 PLAYERS", kPurple},
    {"btn_text_timed", "BASKET RUSH", kOrange},
    {"btn_text_select", "SELECT", kGreen},
    {"btn_text_submit", "SUBMIT", kTeal},
    {"btn_text_replay", "REPLAY", kPink},
    {"btn_text_next", "NEXT STAGE", kGreen},
    {"btn_text_menu", "MAIN MENU", kBlue},
    {"btn_text_scores", "HIGH SCORES", kGold},
    {"btn_text_credits", "CREDITS", kTeal},
    {"btn_text_more", "MORE GAMES", kPurple},
    {"btn_text_quit", "QUIT", kRed},
    {"btn_text_resume", "RESUME", kGreen},
    {"btn_text_next_round", "NEXT ROUND", kOrange},
    {"btn_text_again", "PLAY AGAIN", kGreen},
    {"btn_text_continue", "NEXT", kGreen},
    {"btn_text_team", "TEAM", kOrange},
}};

// The label and icon shadow: a soft, slightly darker copy under the white.
void draw_white_shape(Image& image, const Shape& shape, Color base, float size) {
  // Offset, growth and blur scale with size: at 256 they are 6.4, 2.56 and 7.68 pixels. The shadow
  // has to be drawn first, or it would tint the white shape.
  image.draw(shape.moved({0.0f, size * 0.025f}).grown(size * 0.01f), with_alpha(darken(base, 0.6f), 0.55f),
             size * 0.03f);
  image.draw(shape, kWhite);
}

Image icon_button(const IconButton& b, bool pressed) {
  constexpr int kSize = 256;
  Image image(kSize, kSize);
  const glm::vec2 centre(128.0f, 118.0f);
  // The button goes down before its icon, both to lie under it and because the returned drop
  // shifts the icon's centre. The circle spans y 14 to 222, leaving more room below than above.
  const float drop = draw_glossy(image, Shape::circle(centre, 104.0f), b.color, pressed);
  draw_white_shape(image, icon_shape(b.icon, centre + glm::vec2(0.0f, drop), 112.0f), b.color, kSize);
  return image;
}

Image text_button(const TextButton& b, const Font& font, bool pressed) {
  Image image(512, 160);
  const glm::vec2 centre(256.0f, 70.0f);
  // The corner radius equals the half height of 60, which makes the ends fully round. With half
  // width 244 the pill spans x 12 to 500 of the 512.
  const float drop = draw_glossy(image, Shape::rect(centre, {244.0f, 60.0f}, 60.0f), b.color, pressed);
  const float height = fit_height(font, b.text, 390.0f, 74.0f);
  TextStyle style;
  // Outline and shadow both derive from the button's own colour, so a new row needs just one
  // colour. The text fill is not set here and keeps the TextStyle defaults.
  style.outline = darken(b.color, 0.35f);
  style.outline_width = 3.0f;
  style.shadow = with_alpha(darken(b.color, 0.6f), 0.6f);
  style.shadow_offset = {0.0f, 4.0f};
  style.shadow_blur = 2.0f;
  draw_label(image, font, b.text, centre + glm::vec2(0.0f, drop), height, style);
  return image;
}

}  // namespace

// Writes 66 pictures: 15 icons and 18 labels, two states each.
void make_button_textures(AssetWriter& out, const Font& font) {
  for (const IconButton& b : kIconButtons) {
    out.texture(b.name, icon_button(b, false));
    // The name is copied into a std::string to append the suffix; that temporary lives until the
    // call returns, so the view passed to texture stays valid throughout.
    out.texture(std::string(b.name) + "_pressed", icon_button(b, true));
  }
  for (const TextButton& b : kTextButtons) {
    out.texture(b.name, text_button(b, font, false));
    out.texture(std::string(b.name) + "_pressed", text_button(b, font, true));
  }
}

}  // namespace pinfall::assetgen

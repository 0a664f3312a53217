#pragma once

#include "asset_writer.hpp"
#include "font.hpp"

namespace pinfall::assetgen {

// Each recipe group writes its own family of assets.

// Per environment: the lane surface, the backdrop behind the pins and the picker preview.
void make_environment_textures(AssetWriter& out, const Font& font);
// Side boards, pin deck, floor and wall.
void make_room_textures(AssetWriter& out, const Font& font);
// Balls and the pin (wrapped on meshes).
void make_ball_textures(AssetWriter& out, const Font& font);
// Team flags and the selection frame.
void make_flag_textures(AssetWriter& out, const Font& font);
// Round icon buttons and text pills, normal and pressed.
void make_button_textures(AssetWriter& out, const Font& font);
// The big event banners.
void make_banner_textures(AssetWriter& out, const Font& font);
// Panels, the logo, the spinner and small interface pieces.
void make_ui_textures(AssetWriter& out, const Font& font);
// The full-screen backgrounds of the menus and the timed mode.
void make_background_textures(AssetWriter& out, const Font& font);
// The pictures of the level carousel.
void make_level_textures(AssetWriter& out, const Font& font);
// The timed basket mode: football, basket, net, grass, clock and star.
void make_timed_textures(AssetWriter& out, const Font& font);
// Short sound effects.
void make_sounds(AssetWriter& out, const Font& font);
// The looping music.
void make_music(AssetWriter& out, const Font& font);

}  // namespace pinfall::assetgen

// pinfall_assetgen <output-dir> [bold-font.ttf]: writes every texture, sound and music file of the game.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "asset_writer.hpp"
#include "font.hpp"
#include "recipes.hpp"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

// Returns 2 for a wrong argument count, 1 when an exception stops the work and 0 on success.
int main(int argc, char** argv) {
  using namespace pinfall::assetgen;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: pinfall_assetgen <output-dir> [bold-font.ttf]\n");
    return 2;
  }
  try {
    // The font comes first, so if loading it throws, no writer is created.
    const Font font(argc == 3 ? argv[2] : kDefaultFont);
    AssetWriter out(argv[1]);
    // The recipes share one signature, so even sounds and music receive the font. An exception
    // from one skips those after it.
    for (const auto recipe :
         {make_environment_textures, make_room_textures, make_ball_textures, make_flag_textures,
          make_button_textures, make_banner_textures, make_ui_textures, make_background_textures,
          make_level_textures, make_timed_textures, make_sounds, make_music}) {
      recipe(out, font);
    }
    std::printf("pinfall_assetgen: wrote %d files to %s\n", out.written(), argv[1]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pinfall_assetgen: %s\n", error.what());
    return 1;
  }
}

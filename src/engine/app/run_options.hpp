#pragma once
// What the command line asks of a run.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pf {

struct RunOptions {
  bool headless = false;                          // no window, no GL, no sound device
  std::optional<std::filesystem::path> script;    // drive the run from a script file
  std::optional<std::filesystem::path> data_dir;  // where settings.db and pinfall.log live
  std::string platform = "desktop";               // desktop, android or ios
  int width = 720;                                // screen size in pixels
  int height = 1280;
  std::string scene;   // first scene (name or fixture path); empty: build index 0
  float frame_dt = 0;  // fixed frame time; 0: 1/60 headless or scripted, real time otherwise
  bool demo = false;   // the built-in bowler plays
  int games = 0;       // demo: stop after this many games (0: never)
  int players = 1;     // demo: one or two players
  bool fullscreen = false;
  bool gles = false;  // an OpenGL ES 3.0 context
  std::string log_level = "info";
  int quit_after_frames = 0;                            // end after this many frames (0: never)
  std::vector<std::filesystem::path> asset_dirs;        // searched before the built-in asset folder
  std::optional<std::filesystem::path> screenshot_dir;  // demo: a screenshot after every frame
};

}  // namespace pf

#pragma once

#include "color.hpp"

namespace pinfall::assetgen {

// The three lane environments: classic wood, neon night, ocean.
inline constexpr int kThemeCount = 3;

// The colours one environment is painted in, shared by its lane, preview and backdrop.
struct Theme {
  Color board_light;  // the lightest lane board
  Color board_dark;   // the darkest lane board
  Color seam;         // the lines between boards
  Color marking;      // arrows and dots
  Color glow;         // light around markings and edges (clear when there is none)
  Color gutter;       // the side boards
  Color sky_top;      // the backdrop gradient
  Color sky_bottom;
  Color accent;  // the big backdrop graphic
  Color accent_alt;
};

// The colours of environment `index` (0 .. kThemeCount - 1).
const Theme& theme(int index);

}  // namespace pinfall::assetgen

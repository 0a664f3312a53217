#pragma once
// PNG pictures read from their files: the one reader behind every picture the game draws (surface
// textures, screen images, skins). Pixels come as RGBA8, four bytes a texel, whatever the file holds.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pf {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows in the order asked for
};

// Screen pictures list their top row first; GL's texture coordinate v = 0 is the bottom row.
enum class RowOrder { TopFirst, BottomFirst };

// The picture of a file, or nothing with `error` saying why.
std::optional<Picture> read_picture(const std::filesystem::path& file, RowOrder order, std::string& error);

// Only the size of a file's picture (its pixels are not decoded), or false with `error` saying why.
bool read_picture_size(const std::filesystem::path& file, int& width, int& height, std::string& error);

}  // namespace pf

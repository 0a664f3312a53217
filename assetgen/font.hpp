#pragma once

#include <stb/stb_truetype.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "mask.hpp"

namespace pinfall::assetgen {

// A TrueType font that renders lines of text into coverage masks.
class Font {
 public:
  // Loads the font file; throws std::runtime_error naming the file when it is missing or not a font.
  explicit Font(const std::filesystem::path& file);
  // Not copyable: the parsed font points into the font's own data.
  Font(const Font&) = delete;
  // Not copyable, as above.
  Font& operator=(const Font&) = delete;

  // The text rendered at `pixel_height` (ascender to descender), cropped to its ink with `padding` empty
  // pixels around it.
  Mask render(std::string_view text, float pixel_height, int padding) const;
  // The advance width of the text at `pixel_height`.
  float measure(std::string_view text, float pixel_height) const;

 private:
  std::vector<unsigned char> data_;
  stbtt_fontinfo info_{};
};

}  // namespace pinfall::assetgen

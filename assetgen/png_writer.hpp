#pragma once

#include <filesystem>

#include "image.hpp"

namespace pinfall::assetgen {

// Writes the canvas as an 8-bit PNG (RGB when fully opaque, else RGBA); throws std::runtime_error naming
// the file on failure.
void write_png(const std::filesystem::path& file, const Image& image);

}  // namespace pinfall::assetgen

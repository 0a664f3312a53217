/*
 * Reads pictures through stb_image, either whole as four-channel pixels in the row order asked
 * for, or just their size.
 */
#include "engine/data/picture_file.hpp"

#include <stb_image.h>

#include <cstring>
#include <memory>

namespace pf {

std::optional<Picture> read_picture(const std::filesystem::path& file, RowOrder order, std::string& error) {
  Picture p;
  int channels = 0;
  // The final 4 makes the library expand the pixels to four channels; channels receives the file's
  // own count and is not used. The pointer frees the library's buffer on each return.
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(
      stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 4), stbi_image_free);
  if (!pixels) {
    error = stbi_failure_reason();
    return std::nullopt;
  }
  const size_t row = static_cast<size_t>(p.width) * 4;
  const auto height = static_cast<size_t>(p.height);
  p.rgba.resize(row * height);
  if (order == RowOrder::TopFirst) {
    std::memcpy(p.rgba.data(), pixels.get(), row * height);
  } else {
    // Rows are copied in reverse: with a height of 3, row 0 lands in row 2 and row 1 stays.
    for (size_t y = 0; y < height; ++y) std::memcpy(p.rgba.data() + (height - 1 - y) * row, pixels.get() + y * row, row);
  }
  return p;
}

bool read_picture_size(const std::filesystem::path& file, int& width, int& height, std::string& error) {
  int channels = 0;
  if (stbi_info(file.string().c_str(), &width, &height, &channels)) return true;
  error = stbi_failure_reason();
  return false;
}

}  // namespace pf

#include "png_writer.hpp"

#include <stdexcept>

// The packaged stb library already holds the compiled stb_image_write; only the declarations are needed.
#include <stb/stb_image_write.h>

namespace pinfall::assetgen {

void write_png(const std::filesystem::path& file, const Image& image) {
  // Opaque pictures are stored without alpha: a quarter less to compress and to load.
  const int channels = image.opaque() ? 3 : 4;
  const std::vector<std::uint8_t> bytes = image.pixels8(channels);
  const std::string name = file.string();
  // The lightest compression stb offers and one fixed row filter instead of trying all five per row:
  // files grow by a few percent and the build spends far less time compressing.
  stbi_write_png_compression_level = 5;
  stbi_write_force_png_filter = 4;
  if (stbi_write_png(name.c_str(), image.width(), image.height(), channels, bytes.data(),
                     image.width() * channels) == 0) {
    throw std::runtime_error("cannot write " + name);
  }
}

}  // namespace pinfall::assetgen

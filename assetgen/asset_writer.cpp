/*
 * Builds each output path from the root, a fixed folder, the given name and an extension, and
 * counts a file only once its encoder has returned without throwing.
 */
#include "asset_writer.hpp"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "png_writer.hpp"

namespace pinfall::assetgen {

AssetWriter::AssetWriter(std::filesystem::path root) : root_(std::move(root)) {
  for (const char* folder : {"textures", "sounds", "music"}) {
    std::error_code error;
    // A folder that already exists sets no error, so repeated runs into the same root work.
    std::filesystem::create_directories(root_ / folder, error);
    if (error) {
      throw std::runtime_error("cannot create folder " + (root_ / folder).string() + ": " + error.message());
    }
  }
}

void AssetWriter::texture(std::string_view name, const Image& image) {
  write_png(root_ / "textures" / (std::string(name) + ".png"), image);
  ++written_;
}

void AssetWriter::sound(std::string_view name, const Audio& audio) {
  write_wav(root_ / "sounds" / (std::string(name) + ".wav"), audio);
  ++written_;
}

void AssetWriter::music(std::string_view name, const Audio& audio) {
  write_wav(root_ / "music" / (std::string(name) + ".wav"), audio);
  ++written_;
}

}  // namespace pinfall::assetgen

#pragma once

#include <filesystem>
#include <string_view>

#include "image.hpp"
#include "wav_writer.hpp"

namespace pinfall::assetgen {

// Puts generated files in their folders under the asset root: textures/, sounds/ and music/.
class AssetWriter {
 public:
  // Creates the folders; throws std::runtime_error when the root cannot be written.
  explicit AssetWriter(std::filesystem::path root);

  // Writes textures/NAME.png.
  void texture(std::string_view name, const Image& image);
  // Writes sounds/NAME.wav.
  void sound(std::string_view name, const Audio& audio);
  // Writes music/NAME.wav.
  void music(std::string_view name, const Audio& audio);
  // How many files have been written.
  int written() const { return written_; }

 private:
  std::filesystem::path root_;
  int written_ = 0;
};

}  // namespace pinfall::assetgen

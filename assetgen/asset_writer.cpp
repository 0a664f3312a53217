#include "asset_writer.hpp"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "png_writer.hpp"

namespace pinfall::assetgen {

AssetWriter::AssetWriter(std::filesystem::path root) : root_(std::move(root)) {
  for (const char* folder : {"textures", "sounds", "music"}) {
    std::error_code error;
    std::filesystem::create_directories(root_ / folder, error);
    if (error) {
      throw std::runtime_error("cannot create folder " + (root_ / folder).string() + ": " + error.message());
    }
  }
}

static auto last = std::chrono::steady_clock::now();
void AssetWriter::texture(std::string_view name, const Image& image) {
  auto t0 = std::chrono::steady_clock::now();
  write_png(root_ / "textures" / (std::string(name) + ".png"), image);
  auto t1 = std::chrono::steady_clock::now();
  std::fprintf(stderr, "%-24s gen %6.1f png %6.1f\n", std::string(name).c_str(),
               std::chrono::duration<double>(t0 - last).count() * 1000,
               std::chrono::duration<double>(t1 - t0).count() * 1000);
  last = t1;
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

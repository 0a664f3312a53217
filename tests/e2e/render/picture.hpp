#pragma once
// A PNG the program wrote, read back for pixel checks.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace pf::e2e {

class Picture {
 public:
  // Reads a PNG; ok() is false (and why() says why) when it cannot be read.
  explicit Picture(const std::filesystem::path& file);
  bool ok() const { return width_ > 0; }
  const std::string& why() const { return why_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The RGB of a pixel (from the top-left), averaged over a square of 2r + 1 pixels.
  std::array<float, 3> rgb(int x, int y, int r = 1) const;
  // Perceived brightness of the same, 0..255.
  float luminance(int x, int y, int r = 1) const;
  // How many different colours the picture holds (a blank frame has one or two).
  size_t distinct_colours() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> rgb_;
  std::string why_;
};

}  // namespace pf::e2e

/*
 * Decodes an image once into packed RGB bytes, top row first, which the sampling and
 * colour-counting methods then read without the file.
 */
#include "picture.hpp"

#include <stb_image.h>

#include <algorithm>
#include <unordered_set>

namespace pf::e2e {

Picture::Picture(const std::filesystem::path& file) {
  int w = 0, h = 0, n = 0;
  // The 3 forces three bytes a pixel whatever the file holds, as the index arithmetic in rgb()
  // needs.
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 3);
  if (!data) {
    why_ = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot be read");
    return;
  }
  rgb_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  stbi_image_free(data);
  // Set only after a good decode, so ok() stays false on failure.
  width_ = w;
  height_ = h;
}

std::array<float, 3> Picture::rgb(int x, int y, int r) const {
  std::array<float, 3> sum{0, 0, 0};
  int count = 0;
  // Clipped to the picture: at (0, 0) with r = 1 four pixels are averaged; a square wholly outside
  // gives black.
  for (int yy = std::max(0, y - r); yy <= std::min(height_ - 1, y + r); ++yy)
    for (int xx = std::max(0, x - r); xx <= std::min(width_ - 1, x + r); ++xx) {
      const size_t at = (static_cast<size_t>(yy) * static_cast<size_t>(width_) + static_cast<size_t>(xx)) * 3;
      for (int c = 0; c < 3; ++c) sum[static_cast<size_t>(c)] += rgb_[at + static_cast<size_t>(c)];
      ++count;
    }
  if (count > 0)
    for (float& s : sum) s /= static_cast<float>(count);
  return sum;
}

float Picture::luminance(int x, int y, int r) const {
  const auto c = rgb(x, y, r);
  return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
}

size_t Picture::distinct_colours() const {
  std::unordered_set<uint32_t> seen;
  // Exact match on a 24-bit key: shades one level apart count as two.
  for (size_t i = 0; i + 2 < rgb_.size(); i += 3)
    seen.insert(static_cast<uint32_t>(rgb_[i]) << 16 | static_cast<uint32_t>(rgb_[i + 1]) << 8 | rgb_[i + 2]);
  return seen.size();
}

}  // namespace pf::e2e

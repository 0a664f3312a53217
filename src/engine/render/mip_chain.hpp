#pragma once
// The smaller levels of an sRGB picture, made on the CPU with stb's resizer: each level halves the
// one above (a side of 1 stays 1), every texel the average of the 2x2 (or 2x1) texels above it,
// colour averaged as light (in linear space) and written back as sRGB, alpha averaged as it is.
// Software GL drivers make mipmaps through a slow generic path; this is the same result for a
// fraction of the work.

#include <cstdint>
#include <vector>

namespace pf {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

// Levels 1.. of an RGBA8 picture of w x h (w, h >= 1), down to 1 x 1; none for a 1 x 1 picture.
std::vector<MipLevel> srgb_mip_chain(const uint8_t* rgba, int w, int h);

}  // namespace pf

#include "engine/render/mip_chain.hpp"

#include <stb_image_resize.h>

#include <algorithm>

namespace pf {

// One level from the one above through stb's resizer: a box filter, colour weighed in linear light
// (sRGB in and out), alpha averaged as it stands (the texels are not weighed by it: a picture's
// see-through texels keep the colour they hold).
static MipLevel half_of(const uint8_t* src, int w, int h) {
  MipLevel out;
  out.width = std::max(1, w / 2);
  out.height = std::max(1, h / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  stbir_resize_uint8_generic(src, w, h, 0, out.rgba.data(), out.width, out.height, 0, 4, 3,
                             STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                             STBIR_COLORSPACE_SRGB, nullptr);
  return out;
}

std::vector<MipLevel> srgb_mip_chain(const uint8_t* rgba, int w, int h) {
  std::vector<MipLevel> levels;
  const uint8_t* src = rgba;
  while (w > 1 || h > 1) {
    levels.push_back(half_of(src, w, h));
    w = levels.back().width;
    h = levels.back().height;
    src = levels.back().rgba.data();
  }
  return levels;
}

}  // namespace pf

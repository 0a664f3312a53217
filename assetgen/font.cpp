/*
 * Turns UTF-8 text into a coverage mask through stb_truetype. The constructor loads the file and
 * sets up the font info that measure and render read. Both decode the text to code points and move
 * a pen by scaled advance plus kerning, so their layouts must change together. measure returns
 * where the pen ends, while render crops to the ink, so the two widths can differ.
 */
#include "font.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace pinfall::assetgen {

// The code points of a UTF-8 string; a broken sequence becomes U+FFFD rather than garbage.
static std::vector<int> code_points(std::string_view text) {
  std::vector<int> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // A bad lead byte, or a sequence cut off by the end of the text, consumes one byte. E2 82 at
    // the end therefore gives two U+FFFD, as 82 is no lead byte either.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The shift leaves the payload bits of the lead byte. For C3 A9 the mask is 0x1F, giving 3,
    // and the next byte adds its low six bits: 3 << 6 | 0x29 = 0xE9.
    int cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

Font::Font(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot open font file " + file.string());
  const std::streamoff size = in.tellg();
  data_.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
  if (!in) throw std::runtime_error("cannot read font file " + file.string());
  const int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (offset < 0 || stbtt_InitFont(&info_, data_.data(), offset) == 0) {
    throw std::runtime_error("not a usable TrueType font: " + file.string());
  }
}

float Font::measure(std::string_view text, float pixel_height) const {
  const float scale = stbtt_ScaleForPixelHeight(&info_, pixel_height);
  const std::vector<int> cps = code_points(text);
  float x = 0.0f;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, cps[i], &advance, &bearing);
    x += static_cast<float>(advance) * scale;
    if (i + 1 < cps.size())
      x += static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, cps[i], cps[i + 1])) * scale;
  }
  return x;
}

Mask Font::render(std::string_view text, float pixel_height, int padding) const {
  struct Glyph {
    int cp;
    float x;
    int x0, y0, x1, y1;
  };
  const float scale = stbtt_ScaleForPixelHeight(&info_, pixel_height);
  const std::vector<int> cps = code_points(text);
  std::vector<Glyph> glyphs;
  int min_x = INT_MAX, min_y = INT_MAX, max_x = INT_MIN, max_y = INT_MIN;
  float pen = 0.0f;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    Glyph g{cps[i], pen, 0, 0, 0, 0};
    // A pen of 12.25 gives shift 0.25 for rasterising and base 12 for placement. The second pass
    // must split g.x the same way, or the bitmap may not match this box.
    const float shift = pen - std::floor(pen);
    stbtt_GetCodepointBitmapBoxSubpixel(&info_, g.cp, scale, scale, shift, 0.0f, &g.x0, &g.y0, &g.x1, &g.y1);
    const int base = static_cast<int>(std::floor(pen));
    // Glyphs without ink, such as spaces, still advance the pen but are not kept and do not widen
    // the crop.
    if (g.x1 > g.x0 && g.y1 > g.y0) {
      min_x = std::min(min_x, base + g.x0);
      max_x = std::max(max_x, base + g.x1);
      min_y = std::min(min_y, g.y0);
      max_y = std::max(max_y, g.y1);
      glyphs.push_back(g);
    }
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, g.cp, &advance, &bearing);
    pen += static_cast<float>(advance) * scale;
    if (i + 1 < cps.size())
      pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, cps[i], cps[i + 1])) * scale;
  }
  // Empty or blank text has no ink bounds to crop to; a padding of 4 gives a 9 by 9 mask.
  if (glyphs.empty()) return Mask(2 * padding + 1, 2 * padding + 1);

  Mask mask(max_x - min_x + 2 * padding, max_y - min_y + 2 * padding);
  std::vector<unsigned char> bitmap;
  for (const Glyph& g : glyphs) {
    const int w = g.x1 - g.x0;
    const int h = g.y1 - g.y0;
    bitmap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const float shift = g.x - std::floor(g.x);
    stbtt_MakeCodepointBitmapSubpixel(&info_, bitmap.data(), w, h, w, scale, scale, shift, 0.0f, g.cp);
    const int ox = static_cast<int>(std::floor(g.x)) + g.x0 - min_x + padding;
    const int oy = g.y0 - min_y + padding;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float c = static_cast<float>(bitmap[static_cast<std::size_t>(y * w + x)]) / 255.0f;
        // Glyph boxes can overlap, so the larger coverage wins and a later box's empty pixels do
        // not erase earlier ink.
        if (c > mask.at(ox + x, oy + y)) mask.set(ox + x, oy + y, c);
      }
    }
  }
  return mask;
}

}  // namespace pinfall::assetgen

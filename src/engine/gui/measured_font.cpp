/*
 * Builds an ImGui font that can be measured but has no pixels, using stb_truetype to read the
 * metrics. The font's vertical metrics come first, because the baseline derived from them shifts
 * each glyph box. The lookup table is built once the glyphs are in, and the searches after it
 * depend on it.
 */
#include "engine/gui/measured_font.hpp"

#include <imgui.h>
#include <stb_truetype.h>

#include <cmath>

namespace pf {

static_assert(sizeof(ImWchar) == sizeof(uint16_t), "glyph ranges are lists of 16-bit code points");

ImFont* add_measured_font(ImFontAtlas& atlas, const std::vector<unsigned char>& ttf, float pixels,
                          const uint16_t* ranges) {
  stbtt_fontinfo info;
  // The empty test comes first because the offset lookup reads the bytes. Failing here leaves the
  // atlas untouched.
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) return nullptr;
  const float scale = stbtt_ScaleForPixelHeight(&info, pixels);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ImFont* f = IM_NEW(ImFont)();
  atlas.Fonts.push_back(f);
  f->ContainerAtlas = &atlas;
  f->FontSize = pixels;
  // Moved outward by a pixel and cut toward zero, as the baker does.
  f->Ascent = std::trunc(static_cast<float>(ascent) * scale + (ascent > 0 ? 1.0f : -1.0f));
  f->Descent = std::trunc(static_cast<float>(descent) * scale + (descent > 0 ? 1.0f : -1.0f));
  // stb gives boxes relative to the baseline, y down, so adding this makes them relative to the
  // line's top: with baseline 30, a y0 of -22 becomes 8.
  const float baseline = std::round(f->Ascent);
  // The counter is wider than 16 bits, so a range ending at 0xFFFF still ends.
  for (const uint16_t* r = ranges; r[0] && r[1]; r += 2)
    for (unsigned c = r[0]; c <= r[1]; ++c) {
      const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
      if (glyph == 0) continue;
      int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
      stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
      f->AddGlyph(nullptr, static_cast<ImWchar>(c), static_cast<float>(x0), static_cast<float>(y0) + baseline,
                  static_cast<float>(x1), static_cast<float>(y1) + baseline, 0, 0, 0, 0,
                  static_cast<float>(advance) * scale);
    }
  f->BuildLookupTable();
  f->EllipsisChar = f->FindGlyphNoFallback(0x2026) ? static_cast<ImWchar>(0x2026) : static_cast<ImWchar>(-1);
  f->DotChar = static_cast<ImWchar>('.');
  return f;
}

}  // namespace pf

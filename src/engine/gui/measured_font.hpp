#pragma once
// A font that is measured, never drawn: each glyph's advance and box at one size, read from the
// font file's own metrics (as ImGui's baker reads them), with no picture rasterized. A run without
// a window lays text out with these, so it bakes nothing nobody would see.

#include <cstdint>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace pf {

// Adds to `atlas` a font of `pixels` height from a TTF file's bytes, with the glyphs of `ranges`
// (ImGui's list of first and last code points, ended by 0) that the font has; null when the bytes
// are no font. The atlas must be marked built by the caller once its fonts are in.
ImFont* add_measured_font(ImFontAtlas& atlas, const std::vector<unsigned char>& ttf, float pixels,
                          const uint16_t* ranges);

}  // namespace pf

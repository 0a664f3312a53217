#pragma once
// Text into an ImGui draw list, aligned in a box line by line (ImGui itself only left-aligns),
// with explicit line breaks, optional word wrap at the box's width and an optional dark outline.

#include <string_view>

#include "engine/core/math.hpp"
#include "engine/gui/alignment.hpp"
#include "engine/gui/rect.hpp"

struct ImDrawList;
struct ImFont;

namespace pf {

struct TextLook {
  ImFont* font = nullptr;  // from FontLibrary::font
  float pixels = 16.0f;    // text height (line spacing), pixels
  Vec4 color{1.0f};        // RGBA, 0..1
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = false;     // break lines at the box's width
  bool outline = false;  // a dark outline around the glyphs
};

// Draws `text` (UTF-8) aligned in `box` (pixels, top-left origin); a box of no width or height
// is a point the text is aligned on.
void paint_text(ImDrawList& list, const TextLook& look, std::string_view text, const Rect& box);
// The width and height the text takes, as paint_text lays it out.
Vec2 measure_text(const TextLook& look, std::string_view text, float wrap_width);

}  // namespace pf

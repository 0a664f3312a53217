#include "engine/gui/text_painter.hpp"

#include <imgui.h>

#include <cfloat>
#include <cmath>

namespace pf {

// Calls f(begin, end, width) for each laid-out line of the text.
template <class F>
static void for_each_line(const TextLook& look, std::string_view text, float wrap_width, F&& f) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const float scale = look.pixels / look.font->FontSize;
  while (true) {
    const char* nl = p;
    while (nl < end && *nl != '\n') ++nl;
    // One paragraph, wrapped into lines when asked.
    const char* q = p;
    do {
      const char* line_end = nl;
      if (wrap_width > 0 && q < nl) {
        line_end = look.font->CalcWordWrapPositionA(scale, q, nl, wrap_width);
        if (line_end == q) ++line_end;  // a word wider than the box still moves on
      }
      const char* trimmed = line_end;
      while (trimmed > q && (trimmed[-1] == ' ' || trimmed[-1] == '\r')) --trimmed;
      f(q, trimmed, look.font->CalcTextSizeA(look.pixels, FLT_MAX, 0.0f, q, trimmed).x);
      q = line_end;
      while (q < nl && *q == ' ') ++q;
    } while (q < nl);
    if (nl >= end) break;
    p = nl + 1;
  }
}

Vec2 measure_text(const TextLook& look, std::string_view text, float wrap_width) {
  if (!look.font) return Vec2(0);
  Vec2 size(0);
  for_each_line(look, text, wrap_width, [&](const char*, const char*, float w) {
    size.x = std::max(size.x, w);
    size.y += look.pixels;
  });
  return size;
}

void paint_text(ImDrawList& list, const TextLook& look, std::string_view text, const Rect& box) {
  if (!look.font || text.empty() || look.color.a <= 0.0f) return;
  const float wrap = look.wrap ? box.width : 0.0f;
  const Vec2 f = alignment_factor(look.alignment);
  const float block = measure_text(look, text, wrap).y;
  float y = box.y + (box.height - block) * f.y;
  const ImU32 color =
      ImGui::ColorConvertFloat4ToU32(ImVec4(look.color.r, look.color.g, look.color.b, look.color.a));
  const ImU32 dark = ImGui::ColorConvertFloat4ToU32(ImVec4(0.0f, 0.0f, 0.0f, 0.85f * look.color.a));
  // An outline about a twentieth of the text height, at least a pixel, in eight directions.
  const float t = std::max(1.0f, std::round(look.pixels / 20.0f));
  static constexpr float kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                              {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  for_each_line(look, text, wrap, [&](const char* b, const char* e, float w) {
    // Whole pixels keep the glyphs sharp.
    const ImVec2 pos(std::round(box.x + (box.width - w) * f.x), std::round(y));
    if (look.outline)
      for (const auto& d : kDirections)
        list.AddText(look.font, look.pixels, ImVec2(pos.x + d[0] * t, pos.y + d[1] * t), dark, b, e);
    list.AddText(look.font, look.pixels, pos, color, b, e);
    y += look.pixels;
  });
}

}  // namespace pf

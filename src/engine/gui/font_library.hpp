#pragma once
// DejaVu Sans and Sans Bold in Dear ImGui's font atlas, at the sizes text is drawn at. A window
// bakes each size bucket asked for (buckets a quarter octave apart, up to 181 pixels), so text is
// crisp from small print to banners; the atlas is rebuilt between frames when a new bucket is
// asked for. A headless run bakes one size per face and scales it: nothing is seen, only measured.

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace pf {

class FontLibrary {
 public:
  // `exact`: bake the sizes asked for; otherwise one size per face. Files that cannot be read
  // are reported once and ImGui's built-in font stands in.
  FontLibrary(ImFontAtlas& atlas, const std::filesystem::path& regular, const std::filesystem::path& bold,
              bool exact);
  // The baked font to draw text `pixels` high with (pass `pixels` as the size to AddText). A size
  // not baked yet is drawn with the nearest one this frame and baked before the next.
  ImFont* font(bool bold, float pixels);
  // Rebuilds the atlas when new sizes were asked for; true when it changed (its texture must be
  // uploaded again). Call between frames only: earlier fonts are gone.
  bool update();

 private:
  void rebuild();
  static int bucket_of(float pixels);

  ImFontAtlas& atlas_;
  std::array<std::vector<unsigned char>, 2> data_;  // the TTF files, kept for the atlas
  bool exact_;
  std::set<std::pair<int, int>> baked_;   // (face, bucket)
  std::set<std::pair<int, int>> wanted_;  // asked for, not yet baked
  std::map<std::pair<int, int>, ImFont*> fonts_;
  ImFont* fallback_ = nullptr;  // ImGui's own font, when a face could not be read
};

}  // namespace pf

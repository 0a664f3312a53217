#pragma once
// DejaVu Sans and Sans Bold in Dear ImGui's font atlas, at the sizes text is drawn at. A window
// bakes each size bucket asked for (buckets a quarter octave apart, up to 181 pixels), so text is
// crisp from small print to banners; the atlas is rebuilt between frames when a new bucket is
// asked for. The baked atlas is kept in a cache file (in the data folder) with the sizes in use, so
// a later run starts with them baked and reads no font file at all until a new size is wanted; the
// cache is baked again when the font files change. A headless run measures one size per face from
// the fonts' metrics and scales it: nothing is seen, so nothing is baked.

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/gui/font_atlas_file.hpp"

struct ImFont;
struct ImFontAtlas;

namespace pf {

class FontLibrary {
 public:
  // `exact`: bake the sizes asked for; otherwise one measured size per face. `cache`: the file a
  // window's atlas is kept in (empty: none). Files that cannot be read are reported once and
  // ImGui's built-in font stands in.
  FontLibrary(ImFontAtlas& atlas, const std::filesystem::path& regular, const std::filesystem::path& bold,
              bool exact, std::filesystem::path cache = {});
  // The font to draw text `pixels` high with (pass `pixels` as the size to AddText). A size not
  // baked yet is drawn with the nearest one this frame and baked before the next.
  ImFont* font(bool bold, float pixels);
  // Rebuilds the atlas when new sizes were asked for; true when its picture is new (it must be
  // uploaded, after which its pixels may be freed). Call between frames only: earlier fonts are gone.
  bool update();
  // Whether the atlas came from the cache file rather than from baking.
  bool from_cache() const { return from_cache_; }

 private:
  void rebuild();
  void measure();
  bool read_faces();
  void keep_in_cache();
  std::string cache_key() const;
  static int bucket_of(float pixels);

  ImFontAtlas& atlas_;
  std::array<std::filesystem::path, 2> files_;
  std::array<std::vector<unsigned char>, 2> data_;  // the TTF files, read when something is baked
  std::array<bool, 2> readable_{};
  bool faces_read_ = false;
  bool exact_;
  std::filesystem::path cache_;
  bool from_cache_ = false;
  bool picture_new_ = false;  // the atlas's picture has not been handed out by update() yet
  std::set<std::pair<int, int>> baked_;   // (face, bucket)
  std::set<std::pair<int, int>> wanted_;  // asked for, not yet baked
  std::map<std::pair<int, int>, ImFont*> fonts_;
  ImFont* fallback_ = nullptr;  // ImGui's own font, when a face could not be read
};

}  // namespace pf

#include "engine/gui/font_library.hpp"

#include <imgui.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/gui/measured_font.hpp"

namespace pf {

namespace fs = std::filesystem;

// Latin with its common extensions, dashes, quotes, bullet, ellipsis, euro, trade mark, arrows.
static const ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x2010, 0x2027, 0x2030, 0x203A, 0x20AC,
                                       0x20AC, 0x2122, 0x2122, 0x2190, 0x2193, 0};

static constexpr int kMaxBucket = 18;      // 8 * 2^(18/4) = 181 pixels
static constexpr int kHeadlessBucket = 8;  // 32 pixels
static constexpr int kBuiltIn = -1;        // the face of ImGui's own font in an atlas's names

// How a size is baked; part of the cache's key, so a change here bakes the cache again.
static constexpr const char* kBakeRule = "oversample 2 below 40 px, else 1; padding 1";

static float bucket_pixels(int bucket) {
  return 8.0f * std::exp2(static_cast<float>(bucket) / 4.0f);
}

int FontLibrary::bucket_of(float pixels) {
  // The smallest bucket at least as large, so text is only ever scaled down, and by less than 19%.
  const float b = std::ceil(4.0f * std::log2(std::max(pixels, 1.0f) / 8.0f) - 1e-3f);
  return std::clamp(static_cast<int>(b), 0, kMaxBucket);
}

// The whole file in one read (a font is a few hundred kilobytes); empty when it cannot be read.
static std::vector<unsigned char> read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

FontLibrary::FontLibrary(ImFontAtlas& atlas, const fs::path& regular, const fs::path& bold, bool exact,
                         fs::path cache)
    : atlas_(atlas), files_{regular, bold}, exact_(exact), cache_(std::move(cache)) {
  for (int face = 0; face < 2; ++face) {
    std::error_code ec;
    readable_[static_cast<size_t>(face)] = fs::is_regular_file(files_[static_cast<size_t>(face)], ec);
  }
  if (!exact_) {
    measure();
    return;
  }
  // A window starts with the sizes kept from earlier runs, when the fonts are the same.
  if (!cache_.empty() && readable_[0] && readable_[1])
    if (auto names = load_font_atlas(cache_, cache_key(), atlas_)) {
      for (size_t i = 0; i < names->size(); ++i) {
        const auto name = (*names)[i];
        if (name.first == kBuiltIn)
          fallback_ = atlas_.Fonts[static_cast<int>(i)];
        else
          fonts_[name] = atlas_.Fonts[static_cast<int>(i)];
        if (name.first != kBuiltIn) baked_.insert(name);
      }
      from_cache_ = picture_new_ = true;
      spdlog::debug("font atlas {}x{} from {}: {} sizes", atlas_.TexWidth, atlas_.TexHeight, cache_.string(),
                    baked_.size());
      return;
    }
  // Else the sizes its first frame asks for are baked before that frame; until then (and for
  // ImGui's own needs) the built-in font is enough.
  rebuild();
}

bool FontLibrary::read_faces() {
  if (faces_read_) return readable_[0] || readable_[1];
  faces_read_ = true;
  for (size_t face = 0; face < 2; ++face) {
    if (readable_[face]) data_[face] = read_file(files_[face]);
    readable_[face] = !data_[face].empty();
    if (!readable_[face])
      spdlog::error("cannot read the font {}; text is drawn in a plain built-in font", files_[face].string());
  }
  return readable_[0] || readable_[1];
}

void FontLibrary::measure() {
  read_faces();
  atlas_.Clear();
  fonts_.clear();
  for (int face = 0; face < 2; ++face) {
    auto& data = data_[static_cast<size_t>(face)];
    if (data.empty()) continue;
    if (ImFont* f = add_measured_font(atlas_, data, bucket_pixels(kHeadlessBucket), kGlyphRanges)) {
      fonts_[{face, kHeadlessBucket}] = f;
    } else {
      readable_[static_cast<size_t>(face)] = false;
      spdlog::error("the font {} cannot be read; text is drawn in a plain built-in font",
                    files_[static_cast<size_t>(face)].string());
    }
    data = {};  // nothing is ever baked from it
  }
  if (fonts_.size() < 2) {
    // ImGui's own font stands in, and it must be baked to be measured.
    fallback_ = atlas_.AddFontDefault();
    atlas_.Build();
    return;
  }
  atlas_.TexWidth = atlas_.TexHeight = 1;
  atlas_.TexUvScale = ImVec2(1, 1);
  atlas_.TexReady = true;
}

ImFont* FontLibrary::font(bool bold, float pixels) {
  const int face = bold ? 1 : 0;
  if (!readable_[static_cast<size_t>(face)]) return fallback_;
  const int want = exact_ ? bucket_of(pixels) : kHeadlessBucket;
  if (auto it = fonts_.find({face, want}); it != fonts_.end()) return it->second;
  if (!exact_) return fallback_;
  wanted_.insert({face, want});
  // Meanwhile the nearest baked size of the face: the next larger, else the largest.
  ImFont* best = nullptr;
  for (const auto& [key, f] : fonts_) {
    if (key.first != face) continue;
    best = f;
    if (key.second > want) break;
  }
  return best ? best : fallback_;
}

bool FontLibrary::update() {
  if (!wanted_.empty()) {
    baked_.insert(wanted_.begin(), wanted_.end());
    wanted_.clear();
    rebuild();
    keep_in_cache();
  }
  const bool fresh = picture_new_;
  picture_new_ = false;
  return fresh;
}

void FontLibrary::rebuild() {
  atlas_.Clear();
  fonts_.clear();
  fallback_ = atlas_.AddFontDefault();
  if (!baked_.empty()) read_faces();
  for (const auto& key : baked_) {
    auto& data = data_[static_cast<size_t>(key.first)];
    if (data.empty()) continue;
    const float px = bucket_pixels(key.second);
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;  // the bytes stay ours, so a rebuild need not read the file again
    cfg.OversampleH = px < 40.0f ? 2 : 1;
    cfg.OversampleV = 1;
    fonts_[key] =
        atlas_.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), px, &cfg, kGlyphRanges);
  }
  atlas_.Build();
  picture_new_ = true;
  from_cache_ = false;
  spdlog::debug("font atlas {}x{}: {} sizes", atlas_.TexWidth, atlas_.TexHeight, baked_.size());
}

std::string FontLibrary::cache_key() const {
  // The font files as they are now (a changed or replaced file has another size or time), the
  // glyphs, the baking rule and the ImGui that lays the atlas out.
  std::string key = "imgui " IMGUI_VERSION "; ";
  key += kBakeRule;
  key += "; glyphs";
  for (const ImWchar* r = kGlyphRanges; *r; ++r) key.append(" ").append(std::to_string(*r));
  for (const auto& file : files_) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    const auto time = fs::last_write_time(file, ec);
    key.append("; ").append(fs::absolute(file, ec).string());
    key.append(" ").append(std::to_string(size));
    key.append(" ").append(std::to_string(time.time_since_epoch().count()));
  }
  return key;
}

void FontLibrary::keep_in_cache() {
  if (cache_.empty() || !readable_[0] || !readable_[1]) return;
  AtlasFontNames names(static_cast<size_t>(atlas_.Fonts.Size), {kBuiltIn, 0});
  for (const auto& [name, f] : fonts_)
    for (int i = 0; i < atlas_.Fonts.Size; ++i)
      if (atlas_.Fonts[i] == f) names[static_cast<size_t>(i)] = name;
  std::string error;
  if (!save_font_atlas(cache_, cache_key(), atlas_, names, error))
    spdlog::warn("the font atlas is not kept for the next run: {}", error);
}

}  // namespace pf

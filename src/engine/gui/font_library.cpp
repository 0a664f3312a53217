#include "engine/gui/font_library.hpp"

#include <imgui.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace pf {

// Latin with its common extensions, dashes, quotes, bullet, ellipsis, euro, trade mark, arrows.
static const ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x2010, 0x2027, 0x2030, 0x203A, 0x20AC,
                                       0x20AC, 0x2122, 0x2122, 0x2190, 0x2193, 0};

static constexpr int kMaxBucket = 18;      // 8 * 2^(18/4) = 181 pixels
static constexpr int kHeadlessBucket = 8;  // 32 pixels

static float bucket_pixels(int bucket) {
  return 8.0f * std::exp2(static_cast<float>(bucket) / 4.0f);
}

int FontLibrary::bucket_of(float pixels) {
  // The smallest bucket at least as large, so text is only ever scaled down, and by less than 19%.
  const float b = std::ceil(4.0f * std::log2(std::max(pixels, 1.0f) / 8.0f) - 1e-3f);
  return std::clamp(static_cast<int>(b), 0, kMaxBucket);
}

static std::vector<unsigned char> read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

FontLibrary::FontLibrary(ImFontAtlas& atlas, const std::filesystem::path& regular,
                         const std::filesystem::path& bold, bool exact)
    : atlas_(atlas), exact_(exact) {
  data_[0] = read_file(regular);
  data_[1] = read_file(bold);
  for (int face = 0; face < 2; ++face)
    if (data_[face].empty())
      spdlog::error("cannot read the font {}; text is drawn in a plain built-in font",
                    (face ? bold : regular).string());
  // A window bakes the sizes its first frame asks for, before that frame; until then (and for
  // ImGui's own needs) the built-in font is enough.
  if (!exact_)
    for (int face = 0; face < 2; ++face) baked_.insert({face, kHeadlessBucket});
  rebuild();
}

ImFont* FontLibrary::font(bool bold, float pixels) {
  const int face = bold ? 1 : 0;
  if (data_[face].empty()) return fallback_;
  const int want = exact_ ? bucket_of(pixels) : kHeadlessBucket;
  if (auto it = fonts_.find({face, want}); it != fonts_.end()) return it->second;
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
  if (wanted_.empty()) return false;
  baked_.insert(wanted_.begin(), wanted_.end());
  wanted_.clear();
  rebuild();
  return true;
}

void FontLibrary::rebuild() {
  atlas_.Clear();
  fonts_.clear();
  fallback_ = atlas_.AddFontDefault();
  for (const auto& key : baked_) {
    auto& data = data_[key.first];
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
  spdlog::debug("font atlas {}x{}: {} sizes", atlas_.TexWidth, atlas_.TexHeight, baked_.size());
}

}  // namespace pf

/*
 * Writes a built ImGui font atlas to one binary file and restores it from there without
 * rasterizing. Both directions follow one fixed order: magic, format, key, picture size, texture
 * coordinates, fonts with their glyphs, then pixels, so a change to one side needs the same change
 * to the other. Saving gathers the bytes in memory and swaps the finished file in by a rename.
 * Loading checks values as they arrive and clears the atlas if anything fails.
 */
#include "engine/gui/font_atlas_file.hpp"

#include <imgui.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <type_traits>

namespace pf {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'P', 'F', 'F', 'A'};
// Has to change with the order or width of the stored fields, or an older file with a matching key
// would be misread.
constexpr uint32_t kFormat = 1;
// One entry for each line width from 0 to the maximum. Saving writes TexUvLines by its own length
// and loading reads this many, so the two must agree.
constexpr int kLines = IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1;

// Numbers go in as the machine holds them: the file is a cache of this machine's own run.
class Writer {
 public:
  // The type argument fixes the width in the file, so callers name it where the source type may
  // vary.
  template <class T>
  void put(T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const char*>(&v);
    bytes_.insert(bytes_.end(), p, p + sizeof v);
  }
  void put_bytes(const void* data, size_t n) {
    const auto* p = static_cast<const char*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
  }
  const std::vector<char>& bytes() const { return bytes_; }

 private:
  std::vector<char> bytes_;
};

class Reader {
 public:
  explicit Reader(std::istream& in) : in_(in) {}
  template <class T>
  bool get(T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    return read(&v, sizeof v);
  }
  // A short read gives false, and the stream then stays failed, so later reads give false too.
  bool read(void* to, size_t n) { return static_cast<bool>(in_.read(static_cast<char*>(to), static_cast<std::streamsize>(n))); }
  // Also true for a stream that has failed, so the reads must be tested first.
  bool at_end() { return in_.peek() == std::char_traits<char>::eof(); }

 private:
  std::istream& in_;
};

// ImWchar is 16 or 32 bits depending on how ImGui is built, so characters are widened to 32.
void put_font(Writer& w, const ImFont& f, std::pair<int, int> name) {
  w.put<int32_t>(name.first);
  w.put<int32_t>(name.second);
  w.put(f.FontSize);
  w.put(f.Ascent);
  w.put(f.Descent);
  w.put<uint32_t>(f.FallbackChar);
  w.put<uint32_t>(f.EllipsisChar);
  w.put<uint32_t>(f.DotChar);
  w.put<uint32_t>(static_cast<uint32_t>(f.Glyphs.Size));
  for (const ImFontGlyph& g : f.Glyphs) {
    w.put<uint32_t>(g.Codepoint);
    w.put<uint8_t>(static_cast<uint8_t>(g.Visible));
    w.put<uint8_t>(static_cast<uint8_t>(g.Colored));
    // get_font reads these nine back as v[0] to v[8].
    for (float v : {g.AdvanceX, g.X0, g.Y0, g.X1, g.Y1, g.U0, g.V0, g.U1, g.V1}) w.put(v);
  }
}

// Adds a font to the atlas and, on success, its name to the list, keeping both in the same order.
// On failure a half-filled font may remain, which the caller clears.
bool get_font(Reader& r, ImFontAtlas& atlas, AtlasFontNames& names) {
  int32_t face = 0, bucket = 0;
  float size = 0, ascent = 0, descent = 0;
  uint32_t fallback = 0, ellipsis = 0, dot = 0, count = 0;
  if (!r.get(face) || !r.get(bucket) || !r.get(size) || !r.get(ascent) || !r.get(descent) || !r.get(fallback) ||
      !r.get(ellipsis) || !r.get(dot) || !r.get(count))
    return false;
  // The negated form makes NaN fail too. The cap on count keeps a damaged number from reserving a
  // huge array.
  if (!(size > 0 && size < 4096) || count > 0x10000) return false;
  // Made with ImGui's allocator because the atlas frees its fonts, and handed over at once so
  // Clear also releases one that failed halfway.
  ImFont* f = IM_NEW(ImFont)();
  atlas.Fonts.push_back(f);
  f->ContainerAtlas = &atlas;
  f->FontSize = size;
  f->Ascent = ascent;
  f->Descent = descent;
  f->Glyphs.reserve(static_cast<int>(count));
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t codepoint = 0;
    uint8_t visible = 0, colored = 0;
    float v[9];
    if (!r.get(codepoint) || !r.get(visible) || !r.get(colored)) return false;
    for (float& x : v)
      if (!r.get(x)) return false;
    // The lookup table is sized by the largest codepoint, so a wild value would make it huge.
    if (codepoint > IM_UNICODE_CODEPOINT_MAX) return false;
    ImFontGlyph g{};
    g.Codepoint = codepoint;
    // These are one-bit fields: storing 2 directly would give 0.
    g.Visible = visible ? 1 : 0;
    g.Colored = colored ? 1 : 0;
    g.AdvanceX = v[0];
    g.X0 = v[1], g.Y0 = v[2], g.X1 = v[3], g.Y1 = v[4];
    g.U0 = v[5], g.V0 = v[6], g.U1 = v[7], g.V1 = v[8];
    f->Glyphs.push_back(g);
  }
  f->FallbackChar = static_cast<ImWchar>(fallback);
  f->EllipsisChar = static_cast<ImWchar>(ellipsis);
  f->DotChar = static_cast<ImWchar>(dot);
  // The lookup tables are not stored but derived here, so this must follow the glyphs and
  // FallbackChar.
  f->BuildLookupTable();
  names.emplace_back(face, bucket);
  return true;
}

}  // namespace

bool save_font_atlas(const fs::path& file, const std::string& key, ImFontAtlas& atlas, const AtlasFontNames& names,
                     std::string& error) {
  unsigned char* pixels = atlas.TexPixelsAlpha8;
  if (!pixels || names.size() != static_cast<size_t>(atlas.Fonts.Size)) {
    error = "the atlas is not built";
    return false;
  }
  Writer w;
  w.put_bytes(kMagic, sizeof kMagic);
  w.put(kFormat);
  w.put<uint32_t>(static_cast<uint32_t>(key.size()));
  w.put_bytes(key.data(), key.size());
  w.put<int32_t>(atlas.TexWidth);
  w.put<int32_t>(atlas.TexHeight);
  w.put(atlas.TexUvWhitePixel);
  for (const ImVec4& line : atlas.TexUvLines) w.put(line);
  w.put<uint32_t>(static_cast<uint32_t>(atlas.Fonts.Size));
  for (int i = 0; i < atlas.Fonts.Size; ++i) put_font(w, *atlas.Fonts[i], names[static_cast<size_t>(i)]);
  w.put_bytes(pixels, static_cast<size_t>(atlas.TexWidth) * static_cast<size_t>(atlas.TexHeight));

  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // Beside the target, so the rename stays within one directory.
  const fs::path part = file.string() + ".part";
  {
    // The block closes the stream before the rename, which Windows may refuse for an open file.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(w.bytes().data(), static_cast<std::streamsize>(w.bytes().size()));
    // A failed open or write leaves the stream failed, so this one test covers both as well as the
    // flush.
    if (!out.flush()) {
      error = "cannot write " + part.string();
      fs::remove(part, ec);
      return false;
    }
  }
  fs::rename(part, file, ec);
  if (ec) {
    // The message is built before remove overwrites ec.
    error = "cannot replace " + file.string() + ": " + ec.message();
    fs::remove(part, ec);
    return false;
  }
  return true;
}

std::optional<AtlasFontNames> load_font_atlas(const fs::path& file, const std::string& key, ImFontAtlas& atlas) {
  atlas.Clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Reader r(in);
  char magic[sizeof kMagic] = {};
  uint32_t format = 0, key_size = 0;
  // The stored length is compared before it is used to allocate the key's text.
  if (!r.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !r.get(format) ||
      format != kFormat || !r.get(key_size) || key_size != key.size())
    return std::nullopt;
  std::string stored_key(key_size, '\0');
  if (!r.read(stored_key.data(), key_size) || stored_key != key) return std::nullopt;

  int32_t w = 0, h = 0;
  uint32_t fonts = 0;
  ImVec2 white;
  ImVec4 lines[kLines];
  // The bounds cap the picture at 16384 x 16384, or 268435456 bytes.
  bool ok = r.get(w) && r.get(h) && w > 0 && h > 0 && w <= 16384 && h <= 16384 && r.get(white);
  for (ImVec4& line : lines) ok = ok && r.get(line);
  ok = ok && r.get(fonts) && fonts > 0 && fonts < 1000;
  AtlasFontNames names;
  for (uint32_t i = 0; ok && i < fonts; ++i) ok = get_font(r, atlas, names);
  // The picture goes straight where the atlas keeps it.
  const size_t area = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (ok) {
    // Uses ImGui's allocator because the atlas frees it, and is set before reading so Clear
    // releases it if the read fails.
    atlas.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(area));
    ok = r.read(atlas.TexPixelsAlpha8, area);
  }
  // Bytes left over after the picture count as damage too.
  if (!ok || !r.at_end()) {
    atlas.Clear();
    return std::nullopt;
  }
  atlas.TexWidth = w;
  atlas.TexHeight = h;
  // Derived from the size rather than stored: a width of 512 gives 0.001953125.
  atlas.TexUvScale = ImVec2(1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
  atlas.TexUvWhitePixel = white;
  for (int i = 0; i < kLines; ++i) atlas.TexUvLines[i] = lines[i];
  // Marks the atlas as built, so it is set once everything else is in place.
  atlas.TexReady = true;
  return names;
}

}  // namespace pf

#pragma once
// A baked font atlas kept in a file between runs: its one-channel picture and every font's glyphs,
// so a later run draws the same text without rasterizing a glyph. A file is used only when its key
// (the font files and how they are baked) is the one asked for; anything else in it, a damaged or
// short file included, reads as no file at all.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ImFontAtlas;

namespace pf {

// Which font each of the atlas's fonts is, in the atlas's order: (face, size bucket).
using AtlasFontNames = std::vector<std::pair<int, int>>;

// Writes a built atlas (its pixels still held) with its fonts' names; false with `error` on failure.
// The file is replaced whole, never left half-written.
bool save_font_atlas(const std::filesystem::path& file, const std::string& key, ImFontAtlas& atlas,
                     const AtlasFontNames& names, std::string& error);

// Restores an atlas, picture and fonts, from a file made with the same key into `atlas` (cleared
// first); the names of its fonts, or nothing when the file is missing, of another key or damaged
// (the atlas is then left empty).
std::optional<AtlasFontNames> load_font_atlas(const std::filesystem::path& file, const std::string& key,
                                              ImFontAtlas& atlas);

}  // namespace pf

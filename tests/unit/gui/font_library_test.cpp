// The font atlas kept between runs: a window's baked sizes restored from the data folder with the
// same glyphs and picture, baked again whenever the fonts changed or the file cannot be trusted;
// and a headless run's measured fonts laying text out as baked ones do, with nothing rasterized.
#include "engine/gui/font_library.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "temp_dir.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

const fs::path kFonts = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kText = "Strike! Frame 10 \xe2\x80\x93 Ann & Bo 9/";

// A copy of the two faces in a folder of the test's own, and the cache file beside them.
class FontFiles {
 public:
  FontFiles() {
    fs::copy_file(kFonts / "DejaVuSans.ttf", regular());
    fs::copy_file(kFonts / "DejaVuSans-Bold.ttf", bold());
  }
  fs::path regular() const { return folder_.path() / "regular.ttf"; }
  fs::path bold() const { return folder_.path() / "bold.ttf"; }
  fs::path cache() const { return folder_.path() / "data" / "font-atlas.bin"; }

 private:
  pf::test::TempDir folder_;
};

// What a font draws a text with: its size and every glyph's place in the atlas.
struct Drawn {
  float size = 0, width = 0;
  std::vector<float> glyphs;
  bool operator==(const Drawn&) const = default;
};
Drawn drawn(const ImFont* f) {
  Drawn d;
  d.size = f->FontSize;
  d.width = f->CalcTextSizeA(f->FontSize, FLT_MAX, 0, kText).x;
  for (const char* c = "SWag/&"; *c; ++c) {
    const ImFontGlyph* g = f->FindGlyph(static_cast<ImWchar>(*c));
    d.glyphs.insert(d.glyphs.end(), {g->AdvanceX, g->X0, g->Y0, g->X1, g->Y1, g->U0, g->V0, g->U1, g->V1});
  }
  return d;
}

// A window's first run: asks for two sizes, bakes them before its next frame and keeps them.
struct FirstRun {
  ImFontAtlas atlas;
  std::vector<unsigned char> picture;
  Drawn regular, bold;

  explicit FirstRun(const FontFiles& files) {
    FontLibrary fonts(atlas, files.regular(), files.bold(), /*exact=*/true, files.cache());
    fonts.font(false, 28);
    fonts.font(true, 64);
    EXPECT_TRUE(fonts.update());
    EXPECT_FALSE(fonts.from_cache());
    regular = drawn(fonts.font(false, 28));
    bold = drawn(fonts.font(true, 64));
    picture.assign(atlas.TexPixelsAlpha8, atlas.TexPixelsAlpha8 + atlas.TexWidth * atlas.TexHeight);
  }
};

TEST(FontLibrary, AWindowStartsWithTheSizesKeptByTheRunBefore) {
  FontFiles files;
  const FirstRun first(files);
  ASSERT_TRUE(fs::exists(files.cache()));

  ImFontAtlas atlas;
  FontLibrary fonts(atlas, files.regular(), files.bold(), /*exact=*/true, files.cache());
  EXPECT_TRUE(fonts.from_cache());
  EXPECT_EQ(drawn(fonts.font(false, 28)), first.regular) << "baked before the first frame asks";
  EXPECT_EQ(drawn(fonts.font(true, 64)), first.bold);
  ASSERT_TRUE(atlas.TexPixelsAlpha8);
  ASSERT_EQ(static_cast<size_t>(atlas.TexWidth * atlas.TexHeight), first.picture.size());
  EXPECT_EQ(std::memcmp(atlas.TexPixelsAlpha8, first.picture.data(), first.picture.size()), 0);
  EXPECT_TRUE(fonts.update()) << "the restored picture is handed out once, for the upload";
  EXPECT_FALSE(fonts.update());
  EXPECT_TRUE(fonts.from_cache()) << "nothing was baked";

  // A size not kept yet is baked, and the file then holds all three.
  fonts.font(false, 100);
  EXPECT_TRUE(fonts.update());
  EXPECT_FALSE(fonts.from_cache());
  ImFontAtlas again;
  FontLibrary third(again, files.regular(), files.bold(), /*exact=*/true, files.cache());
  EXPECT_TRUE(third.from_cache());
  // Packed anew with the third size, so the glyphs sit elsewhere in the picture; the text is laid out the same.
  EXPECT_FLOAT_EQ(drawn(third.font(false, 28)).width, first.regular.width);
  EXPECT_FLOAT_EQ(third.font(false, 100)->FontSize, fonts.font(false, 100)->FontSize);
}

TEST(FontLibrary, TheKeptAtlasIsBakedAgainWhenItCannotBeTrusted) {
  struct Case {
    const char* name;
    std::function<void(const FontFiles&)> change;
  };
  const std::vector<Case> cases = {
      {"a font file replaced",
       [](const FontFiles& f) {
         fs::copy_file(kFonts / "DejaVuSans-Bold.ttf", f.regular(), fs::copy_options::overwrite_existing);
         fs::last_write_time(f.regular(), fs::last_write_time(f.regular()) + std::chrono::hours(1));
       }},
      {"a font file touched",
       [](const FontFiles& f) {
         fs::last_write_time(f.bold(), fs::last_write_time(f.bold()) + std::chrono::hours(1));
       }},
      {"the file cut short", [](const FontFiles& f) { fs::resize_file(f.cache(), fs::file_size(f.cache()) / 2); }},
      {"the file overwritten",
       [](const FontFiles& f) { std::ofstream(f.cache(), std::ios::binary | std::ios::trunc) << "not an atlas"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontFiles files;
    const FirstRun first(files);
    c.change(files);
    ImFontAtlas atlas;
    FontLibrary fonts(atlas, files.regular(), files.bold(), /*exact=*/true, files.cache());
    EXPECT_FALSE(fonts.from_cache());
    fonts.font(true, 64);
    EXPECT_TRUE(fonts.update());
    EXPECT_EQ(drawn(fonts.font(true, 64)).size, first.bold.size) << "baked again from the files";
    ImFontAtlas later;
    FontLibrary next(later, files.regular(), files.bold(), /*exact=*/true, files.cache());
    EXPECT_TRUE(next.from_cache()) << "and kept again";
  }
}

TEST(FontLibrary, AHeadlessRunMeasuresTextAsTheBakedFontsLayItOut) {
  FontFiles files;
  ImFontAtlas baked_atlas, measured_atlas;
  FontLibrary baked(baked_atlas, files.regular(), files.bold(), /*exact=*/true);
  FontLibrary measured(measured_atlas, files.regular(), files.bold(), /*exact=*/false);
  EXPECT_FALSE(measured.update()) << "nothing to bake, nothing to upload";
  EXPECT_EQ(measured_atlas.TexPixelsAlpha8, nullptr) << "no picture rasterized";
  EXPECT_TRUE(measured_atlas.IsBuilt());
  for (bool bold : {false, true}) {
    baked.font(bold, 32);
    baked.update();
    const ImFont* b = baked.font(bold, 32);
    const ImFont* m = measured.font(bold, 32);
    ASSERT_TRUE(b && m);
    EXPECT_FLOAT_EQ(m->FontSize, b->FontSize);
    EXPECT_FLOAT_EQ(m->Ascent, b->Ascent);
    EXPECT_FLOAT_EQ(m->Descent, b->Descent);
    EXPECT_NEAR(m->CalcTextSizeA(32, FLT_MAX, 0, kText).x, b->CalcTextSizeA(32, FLT_MAX, 0, kText).x, 0.01);
    EXPECT_NEAR(m->CalcTextSizeA(20, 150, 0, kText).y, b->CalcTextSizeA(20, 150, 0, kText).y, 0.01);
  }
}

}  // namespace
}  // namespace pf

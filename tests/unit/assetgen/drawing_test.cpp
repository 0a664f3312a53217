// The pieces of the generator whose shortcuts could quietly spoil pictures or sounds: the block-skipping
// rasteriser, the distance-transform outline, the PNG channel choice and the WAV writer.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "image.hpp"
#include "temp_dir.hpp"
#include "mask.hpp"
#include "png_writer.hpp"
#include "props.hpp"
#include "raster.hpp"
#include "shape.hpp"
#include "file_bytes.hpp"
#include "wav_writer.hpp"

namespace {

using namespace pinfall::assetgen;
using test::le;
using test::read_file;
namespace fs = std::filesystem;

// Each shortcut is held against a slower or hand-worked answer: the rasteriser against the
// distance measured at every pixel centre, the grown mask against points inside and outside a
// circle, the shrunk image against averages worked out by hand. The two writers are checked by
// reading their files back. Shape is the common input, given to rasterize directly and drawn into
// Mask and Image. The tests share no state, and those that read files back write them to a
// temporary folder of their own. A case's softness is the width in pixels over which the edge
// fades.
struct ShapeCase {
  const char* name;
  Shape shape;
  float softness;
};

// Every pixel the rasteriser skips or fills whole must be one whose own coverage says so.
TEST(Rasterize, AgreesWithMeasuringEveryPixel) {
  constexpr int kSize = 160;
  const glm::vec2 c(80.0f, 80.0f);
  // The soft circle fades from radius 25 to 55, so a block well outside its outline of 40 still
  // has coverage and must not be skipped. The thin, turned and cut shapes try outlines that a
  // block test could misjudge.
  const std::vector<ShapeCase> cases{
      {"circle", Shape::circle(c, 55.3f), 1.0f},
      {"soft circle", Shape::circle(c, 40.0f), 30.0f},
      {"rounded rect", Shape::rect(c, {60.0f, 25.0f}, 12.0f), 1.0f},
      {"thin ellipse", Shape::ellipse(c, {70.0f, 9.0f}), 1.0f},
      {"turned ellipse", Shape::ellipse(c, {60.0f, 20.0f}).rotated(0.7f, c), 1.0f},
      {"star", Shape::star(c, 70.0f, 25.0f, 7), 1.0f},
      {"ring minus box", Shape::ring(c, 50.0f, 6.0f) - Shape::rect(c, {20.0f, 70.0f}), 1.0f},
      {"arc", Shape::arc(c, 45.0f, 0.3f, 5.2f, 9.0f), 1.0f},
      {"sunburst", Shape::sunburst(c, 12, 75.0f), 1.0f},
      {"pin", pin_shape({80.0f, 150.0f}, 140.0f), 1.0f},
  };
  for (const ShapeCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Starts at 0, so a pixel the rasteriser never reports counts as uncovered.
    std::vector<float> fast(kSize * kSize, 0.0f);
    rasterize(test.shape, test.softness, kSize, kSize, [&](int x, int y, float coverage) {
      fast[static_cast<std::size_t>(y * kSize + x)] = coverage;
    });
    float worst = 0.0f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float d = test.shape.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        // Distance is negative inside: on the outline coverage is 0.5, and with softness 1 a pixel
        // centre 0.25 inside gets 0.75.
        const float exact = std::clamp(0.5f - d / test.softness, 0.0f, 1.0f);
        // Only the worst difference is kept, so a bad shape gives one failure and not up to 25600.
        worst = std::max(worst, std::abs(exact - fast[static_cast<std::size_t>(y * kSize + x)]));
      }
    }
    EXPECT_LT(worst, 1e-4f);
  }
}

TEST(MaskDilation, GrowsADotIntoARoundDisc) {
  Mask mask(64, 64);
  mask.add(Shape::circle({32.0f, 32.0f}, 1.0f));
  // Radius 1 grown by 10 gives 11, so the samples at 8 and 14 lie 3 pixels either side of the
  // edge, clear of its fade and of rounding to whole pixels.
  const Mask grown = mask.dilated(10.0f);
  // The slanted angles tell a disc from a square: at 2.4 radians the sample at 14 is about 10.3
  // across and 9.5 down, inside a square of half-width 11 but outside the disc.
  for (const float angle : {0.0f, 0.6f, 1.3f, 2.4f, 3.9f}) {
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    auto at = [&](float r) {
      const glm::vec2 p = glm::vec2(32.0f) + dir * r;
      return grown.at(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_FLOAT_EQ(at(8.0f), 1.0f) << angle;
    EXPECT_FLOAT_EQ(at(14.0f), 0.0f) << angle;
  }
}

TEST(Shrink, AveragesTheAreaEachPixelCoversWithColourWeighedByCoverage) {
  // Opaque red beside clear: half of a red pixel, not a darkened one.
  Image pair(2, 1, kClear);
  pair.shade([](glm::vec2 p) { return p.x < 1.0f ? hex(0xFF0000) : kClear; });
  const Color half = pair.shrunk(1, 1).pixel(0, 0);
  // Weighed by alpha, red is (1 * 1 + 0 * 0) / (1 + 0) = 1; a plain average would give 0.5.
  EXPECT_NEAR(half.r, 1.0f, 1e-4f);
  EXPECT_NEAR(half.g, 0.0f, 1e-4f);
  EXPECT_NEAR(half.a, 0.5f, 1e-4f);

  // Three columns of 0, 0.3 and 0.9 grey into two: 1.5 columns each, the middle one split.
  Image columns(3, 2, kClear);
  columns.shade([](glm::vec2 p) {
    const float grey = p.x < 1.0f ? 0.0f : p.x < 2.0f ? 0.3f : 0.9f;
    return Color{grey, grey, grey, 1.0f};
  });
  const Image two = columns.shrunk(2, 1);
  ASSERT_EQ(two.width(), 2);
  ASSERT_EQ(two.height(), 1);
  // Comes to 0.15 / 1.5 = 0.1, and the right pixel to 1.05 / 1.5 = 0.7.
  EXPECT_NEAR(two.pixel(0, 0).r, (0.0f + 0.5f * 0.3f) / 1.5f, 1e-4f);
  EXPECT_NEAR(two.pixel(1, 0).r, (0.5f * 0.3f + 0.9f) / 1.5f, 1e-4f);
  EXPECT_NEAR(two.pixel(1, 0).a, 1.0f, 1e-4f);

  // Never larger than it was.
  const Image same = columns.shrunk(6, 4);
  EXPECT_EQ(same.width(), 3);
  EXPECT_EQ(same.height(), 2);
  EXPECT_NEAR(same.pixel(2, 1).r, 0.9f, 1e-4f);
}

TEST(PngWriter, DropsAlphaOnlyWhenEveryPixelIsOpaque) {
  const pf::test::TempDir folder;
  const fs::path dir = folder.path();
  Image opaque(8, 8, hex(0x336699));
  Image holes(8, 8, hex(0x336699));
  holes.draw(Shape::circle({4.0f, 4.0f}, 2.0f), Paint(Paint::Source([](glm::vec2) { return kClear; })));
  Image see_through(8, 8, with_alpha(kWhite, 0.5f));
  struct Case {
    const Image* image;
    int channels;
  };
  for (const Case& c : {Case{&opaque, 3}, Case{&see_through, 4}}) {
    // The channel count in the name keeps the two cases in separate files.
    const fs::path file = dir / ("pinfall_png_" + std::to_string(c.channels) + ".png");
    write_png(file, *c.image);
    int w = 0, h = 0, n = 0;
    // Reads the channel count stored in the file, which shows whether alpha was dropped.
    ASSERT_EQ(stbi_info(file.string().c_str(), &w, &h, &n), 1);
    EXPECT_EQ(n, c.channels);
    unsigned char* px = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    const Color expected = c.image->pixel(0, 0);
    EXPECT_NEAR(px[0], expected.r * 255.0f, 1.0f);
    // For the 3-channel file the loader fills in 255. Half alpha is 127.5, so either neighbouring
    // byte is accepted.
    EXPECT_NEAR(px[3], expected.a * 255.0f, 1.0f);
    stbi_image_free(px);
  }
}

TEST(PngWriter, ReportsAnUnwritableFile) {
  EXPECT_THROW(write_png("/nonexistent-folder/x.png", Image(4, 4, kWhite)), std::runtime_error);
}

TEST(WavWriter, WritesLittleEndianPcmAndClampsOverloads) {
  const pf::test::TempDir folder;
  const fs::path file = folder.path() / "test.wav";
  // Six samples in two channels make 3 frames, or 12 bytes of data.
  write_wav(file, Audio{2, 22050, {0.0f, 0.5f, -0.5f, 1.5f, -2.0f, 1.0f}});
  const std::string b = read_file(file);
  ASSERT_EQ(b.size(), 44u + 12u);
  // Gives a signed value despite its name, so negative samples compare as written below.
  auto u16 = [&](std::size_t at) { return static_cast<std::int16_t>(le(b, at, 2)); };
  auto u32 = [&](std::size_t at) { return le(b, at, 4); };
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(u32(4), 36u + 12u);
  EXPECT_EQ(u16(22), 2);
  EXPECT_EQ(u32(24), 22050u);
  // Bytes per second: 2 channels of 2 bytes make 4 bytes a frame.
  EXPECT_EQ(u32(28), 22050u * 4u);
  EXPECT_EQ(u32(40), 12u);
  // 1.5 and -2.0 are held at full scale; left to wrap around, they would come out as loud noise.
  const std::vector<int> expected{0, 16384, -16384, 32767, -32767, 32767};
  // Sample i starts at 44 + 2 * i. The margin of 1 allows for rounding, as 0.5 * 32767 is 16383.5.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(u16(44 + 2 * i), expected[i], 1) << i;
}

TEST(WavWriter, ReportsAnUnwritableFile) {
  EXPECT_THROW(write_wav("/nonexistent-folder/x.wav", Audio{1, 44100, {0.0f}}), std::runtime_error);
}

}  // namespace

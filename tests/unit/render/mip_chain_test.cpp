// The CPU-made mipmaps of sRGB pictures: their sizes, and averages taken as light.
#include "engine/render/mip_chain.hpp"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

namespace pf {
namespace {

// Texels are listed row by row as RGBA. The size check catches a list that does not match w x h,
// which would make the chain read past the end of the buffer.
std::vector<uint8_t> picture(int w, int h, std::initializer_list<std::array<uint8_t, 4>> texels) {
  std::vector<uint8_t> out;
  for (const auto& t : texels) out.insert(out.end(), t.begin(), t.end());
  EXPECT_EQ(out.size(), static_cast<size_t>(w * h * 4));
  return out;
}

TEST(MipChain, HalvesEachSideDownToOneByOne) {
  const std::vector<uint8_t> tall(256 * 1024 * 4, 200);
  const auto levels = srgb_mip_chain(tall.data(), 256, 1024);
  // The full-size picture is not part of the chain, so 1024 halves ten times to reach 1 and gives
  // ten levels.
  ASSERT_EQ(levels.size(), 10u);
  std::vector<std::pair<int, int>> sizes;
  for (const auto& l : levels) {
    sizes.emplace_back(l.width, l.height);
    EXPECT_EQ(l.rgba.size(), static_cast<size_t>(l.width * l.height * 4));
  }
  EXPECT_EQ(sizes.front(), std::make_pair(128, 512));
  // After eight halvings the width is 256 / 256 = 1 and the height 1024 / 256 = 4. From here the
  // width stays at 1 while the height goes on to 2 and 1.
  EXPECT_EQ(sizes[7], std::make_pair(1, 4));
  EXPECT_EQ(sizes.back(), std::make_pair(1, 1));
  EXPECT_EQ(levels.back().rgba, (std::vector<uint8_t>{200, 200, 200, 200})) << "a flat picture stays flat";
  EXPECT_TRUE(srgb_mip_chain(tall.data(), 1, 1).empty());
}

TEST(MipChain, AveragesColourAsLightAndAlphaAsItIs) {
  // Black and white side by side average to half the light, which sRGB writes as 188, not 128.
  const auto checker = picture(2, 2, {{0, 0, 0, 0}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}});
  const auto levels = srgb_mip_chain(checker.data(), 2, 2);
  ASSERT_EQ(levels.size(), 1u);
  // Alpha is a plain mean: (0 + 255 + 255 + 0) / 4 = 127.5, rounded to 128. Colour is not weighted
  // by alpha, or the clear black texels would drop out and leave 255.
  EXPECT_EQ(levels[0].rgba, (std::vector<uint8_t>{188, 188, 188, 128}));
}

TEST(MipChain, AThinPictureAveragesAlongItsLongSideOnly) {
  const auto strip = picture(4, 1, {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
  const auto levels = srgb_mip_chain(strip.data(), 4, 1);
  ASSERT_EQ(levels.size(), 2u);
  // Each pair here has one colour, so nothing mixes until the last level, where red and blue each
  // keep half their light and become 188.
  EXPECT_EQ(levels[0].rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
  EXPECT_EQ(levels[1].rgba, (std::vector<uint8_t>{188, 0, 188, 255}));
}

}  // namespace
}  // namespace pf

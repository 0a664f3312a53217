// The one PNG reader: rows in the order asked for, every file as RGBA, its size without its pixels,
// and a clear reason for a file that is no picture.
#include "engine/data/picture_file.hpp"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>

#include "temp_dir.hpp"

namespace pf {
namespace {

// A 1 x 2 picture: red over blue, written as RGB (three channels) so reading it must add alpha.
std::filesystem::path red_over_blue(const std::filesystem::path& folder) {
  const unsigned char rgb[] = {255, 0, 0, 0, 0, 255};
  const auto file = folder / "red_over_blue.png";
  EXPECT_TRUE(stbi_write_png(file.string().c_str(), 1, 2, 3, rgb, 3));
  return file;
}

TEST(PictureFile, RowsComeInTheOrderAskedForAsRgba) {
  pf::test::TempDir folder;
  const auto file = red_over_blue(folder.path());
  struct Case {
    RowOrder order;
    std::vector<uint8_t> rgba;
  };
  for (const Case& c : {Case{RowOrder::TopFirst, {255, 0, 0, 255, 0, 0, 255, 255}},
                        Case{RowOrder::BottomFirst, {0, 0, 255, 255, 255, 0, 0, 255}}}) {
    std::string error;
    const auto p = read_picture(file, c.order, error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->width, 1);
    EXPECT_EQ(p->height, 2);
    EXPECT_EQ(p->rgba, c.rgba);
  }
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(read_picture_size(file, w, h, error)) << error;
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 2);
}

TEST(PictureFile, AFileThatIsNoPictureSaysWhy) {
  pf::test::TempDir folder;
  const auto text = folder.path() / "not_a_picture.png";
  std::ofstream(text) << "plain text";
  for (const auto& file : {text, folder.path() / "missing.png"}) {
    std::string error;
    EXPECT_FALSE(read_picture(file, RowOrder::TopFirst, error)) << file;
    EXPECT_FALSE(error.empty()) << file;
    int w = 0, h = 0;
    error.clear();
    EXPECT_FALSE(read_picture_size(file, w, h, error)) << file;
    EXPECT_FALSE(error.empty()) << file;
  }
}

}  // namespace
}  // namespace pf

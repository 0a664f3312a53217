// Pictures decoded ahead for a scene's first frame: which of a scene's pictures are started, what
// taking one gives, and scenes or pictures that cannot be read.
#include "engine/data/picture_preload.hpp"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <string>

#include "engine/data/asset_catalog.hpp"
#include "temp_dir.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

class PicturePreloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root() / "textures");
    fs::create_directories(root() / "scenes");
  }
  fs::path root() const { return folder_.path(); }
  // A picture of w x 1 whose first texel is `red` (then black), top row first.
  fs::path picture(const std::string& name, int w = 2, unsigned char red = 200) {
    // Everything starts as zero, so the texels after the first are black and fully transparent;
    // only the first is made opaque.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * 4, 0);
    rgba[0] = red;
    rgba[3] = 255;
    const fs::path file = root() / "textures" / (name + ".png");
    EXPECT_TRUE(stbi_write_png(file.string().c_str(), w, 1, 4, rgba.data(), w * 4));
    return file;
  }
  // The scene is always Look.json, so a second call replaces the first scene. The folder must
  // exist already, which SetUp sees to.
  void scene(const std::string& text) { std::ofstream(root() / "scenes" / "Look.json") << text; }

  pf::test::TempDir folder_;
};

TEST_F(PicturePreloadTest, StartsTheScreenPicturesOfActiveObjectsOnly) {
  // All six files really exist, so one that is not started was left out because of the scene and
  // not for want of a file. The width of 3 and the red of 90 differ from the defaults, so the
  // picture taken later can be recognised.
  const fs::path shown = picture("shown", 3, 90), nested = picture("nested"), hidden = picture("hidden"),
                 hidden_child = picture("hidden_child"), disabled = picture("disabled"), surface = picture("surface");
  // Each object covers one rule: a child is reached through a parent without components, an
  // inactive parent hides its child too, a disabled component is skipped, and a MeshRenderer's
  // texture is not a screen picture. The last two name a picture that does not exist and give
  // values of the wrong type; neither may start anything or stop the rest.
  scene(R"({"objects": [
    {"name": "Bg", "components": [{"type": "ScreenImage", "texture": "shown"}]},
    {"name": "Panel", "children": [
      {"name": "Button", "components": [{"type": "ScreenImage", "texture": "nested"}, {"type": "ScreenLabel"}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "ScreenImage", "texture": "hidden"}],
     "children": [{"name": "Child", "components": [{"type": "ScreenImage", "texture": "hidden_child"}]}]},
    {"name": "Off", "components": [{"type": "ScreenImage", "texture": "disabled", "enabled": false}]},
    {"name": "Lane", "components": [{"type": "MeshRenderer", "texture": "surface"}]},
    {"name": "Lost", "components": [{"type": "ScreenImage", "texture": "no_such_picture"}]},
    {"name": "Odd", "active": "yes", "components": [{"type": "ScreenImage", "texture": 7}]}
  ]})");
  const AssetCatalog catalog({root()});
  PicturePreload preload;
  preload.start_scene(catalog, "Look");
  EXPECT_EQ(preload.pending(), 2u) << "the shown and the nested picture";

  const auto got = preload.take(shown);
  // There are two ways to come back without pixels: an empty result means the picture was never
  // started, and a result without a picture means reading it failed, with the reason in error.
  ASSERT_TRUE(got && got->picture) << (got ? got->error : "not started");
  EXPECT_EQ(got->picture->width, 3);
  EXPECT_EQ(got->picture->rgba[0], 90);
  EXPECT_FALSE(preload.take(shown)) << "taken once";
  EXPECT_TRUE(preload.take(nested));
  for (const fs::path& not_started : {hidden, hidden_child, disabled, surface})
    EXPECT_FALSE(preload.take(not_started)) << not_started;
  // Taking removes the entry, so the two successful takes bring the count from 2 to 0 and the
  // refused ones leave it alone.
  EXPECT_EQ(preload.pending(), 0u);
}

TEST_F(PicturePreloadTest, APictureThatCannotBeReadComesWithItsReason) {
  std::ofstream(root() / "textures" / "broken.png") << "not a picture";
  scene(R"({"objects": [{"name": "Bg", "components": [{"type": "ScreenImage", "texture": "broken"}]}]})");
  const AssetCatalog catalog({root()});
  PicturePreload preload;
  preload.start_scene(catalog, "Look");
  // The file exists under the name the scene uses, so it is started like any other; that it is no
  // PNG shows only in what take() returns.
  const auto got = preload.take(root() / "textures" / "broken.png");
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->picture);
  EXPECT_FALSE(got->error.empty());
}

TEST_F(PicturePreloadTest, ASceneThatCannotBeReadStartsNothing) {
  picture("shown");
  const AssetCatalog catalog({root()});
  // In turn: JSON cut short, an array at the top, objects given as an object instead of a list,
  // and list entries that are not objects.
  for (const char* text : {"{\"objects\": [", "[1, 2]", "{\"objects\": {\"a\": 1}}", "{\"objects\": [3, null]}"}) {
    scene(text);
    // A fresh preload for each text keeps one round's count from hiding or adding to another's.
    PicturePreload preload;
    preload.start_scene(catalog, "Look");
    EXPECT_EQ(preload.pending(), 0u) << text;
  }
  PicturePreload preload;
  preload.start_scene(catalog, "NoSuchScene");
  EXPECT_EQ(preload.pending(), 0u);
}

TEST_F(PicturePreloadTest, ClearingDropsWhatNobodyTook) {
  const fs::path shown = picture("shown");
  PicturePreload preload;
  preload.start(shown);
  // Starting the same file twice keeps one entry, so the count is 1 and not 2.
  preload.start(shown);
  EXPECT_EQ(preload.pending(), 1u);
  preload.clear();
  EXPECT_EQ(preload.pending(), 0u);
  EXPECT_FALSE(preload.take(shown));
}

}  // namespace
}  // namespace pf

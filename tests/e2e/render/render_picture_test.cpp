// The real program draws the render fixture in a real window, with GL 3.3 core and with GLES 3.0,
// and its screenshots show it: lit meshes where the camera sees them, the textured ground, shadows
// darker than the lit ground beside them, objects sitting on their shadows; a screenshot at
// factor 2 is the same picture at twice the size, screen images included.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/camera.hpp"
#include "engine/core/core_components.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/render/render_setup.hpp"
#include "picture.hpp"
#include "program_run.hpp"
#include "support/headless_harness.hpp"
#include "virtual_display.hpp"

namespace pf::e2e {
namespace {

constexpr int kWidth = 360, kHeight = 640;

// Where the fixture's camera sees world points on a 360 x 640 screen: the fixture is loaded
// without a window and its own camera does the projection.
class FixtureView {
 public:
  explicit FixtureView(const char* fixture) : harness_({test::HeadlessHarness::fixture("render/assets")}) {
    register_core_components(harness_.types());
    register_render_components(harness_.types());
    install_render_data(harness_.engine(), harness_.engine().systems().get<AssetCatalog>());
    ok_ = harness_.load(std::string("render/") + fixture);
  }
  bool ok() const { return ok_; }
  const std::string& error() const { return harness_.load_error(); }
  // The pixel (from the top-left) where a world point appears.
  std::pair<int, int> pixel(const Vec3& world) {
    const Vec3 p = Camera::main(*harness_.engine().scene())->world_to_screen(world, Vec2(kWidth, kHeight));
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }

 private:
  test::HeadlessHarness harness_;
  bool ok_ = false;
};

std::string describe(const std::array<float, 3>& c) {
  return "(" + std::to_string(std::lround(c[0])) + ", " + std::to_string(std::lround(c[1])) + ", " +
         std::to_string(std::lround(c[2])) + ")";
}

// A GL context the program is run with.
struct Context {
  const char* name;
  bool gles;
};
void PrintTo(const Context& c, std::ostream* out) {
  *out << c.name;
}

class RenderPicture : public ::testing::TestWithParam<Context> {
 protected:
  void SetUp() override {
    if (!display().ok()) GTEST_SKIP() << display().why();
  }
  // Runs the program on a fixture with a script; fails the test when it does not end well.
  void run(const char* fixture, const std::string& script) {
    std::vector<std::string> args = {"--size", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                     "--script", run_.script("shots.txt", script).string()};
    if (GetParam().gles) args.push_back("--gles");
    ASSERT_EQ(run_.run(fixture, args), 0) << run_.log();
  }
  std::filesystem::path shot(const char* name) const { return run_.folder() / name; }

  ProgramRun run_;
};

TEST_P(RenderPicture, LitMeshesTexturedGroundAndShadows) {
  FixtureView view("lit_scene.json");
  ASSERT_TRUE(view.ok()) << view.error();
  run("lit_scene.json", "frames 3\nscreenshot " + shot("frame.png").string() + "\nquit\n");
  const Picture pic(shot("frame.png"));
  ASSERT_TRUE(pic.ok()) << pic.why();
  ASSERT_EQ(pic.width(), kWidth);
  ASSERT_EQ(pic.height(), kHeight);
  EXPECT_GT(pic.distinct_colours(), 200u) << "the frame is blank or nearly so";

  auto at = [&](const Vec3& world) { return view.pixel(world); };
  // The crate is red, lit from above: its top (facing the light) brighter than its front (at a
  // slant to it), and both well above what ambient light alone gives (about 80).
  const auto [tx, ty] = at({-1, 1, 0});
  const auto [fx, fy] = at({-1, 0.5f, -0.5f});
  const auto top = pic.rgb(tx, ty), front = pic.rgb(fx, fy);
  EXPECT_GT(top[0], 170) << "crate top " << describe(top);
  EXPECT_GT(top[0], 2.5f * top[1]) << "crate top " << describe(top);
  EXPECT_GT(front[0], 120) << "crate front " << describe(front);
  EXPECT_GT(top[0], front[0] + 20) << "top " << describe(top) << " front " << describe(front);
  // The crate stands on the left (x = -1), the pin on the right (x = 1.2): not mirrored.
  EXPECT_LT(tx, kWidth / 2);
  EXPECT_GT(at({1.2f, 0.75f, 0.3f}).first, kWidth / 2);

  // The lit ground shows its green texture (its material is white).
  const auto [gx, gy] = at({-0.1f, 0, -0.8f});
  const auto lit = pic.rgb(gx, gy);
  EXPECT_GT(lit[1], lit[0] + 40) << "lit ground " << describe(lit);
  EXPECT_GT(lit[1], lit[2] + 40) << "lit ground " << describe(lit);
  // The crate's shadow falls to the right and behind it, away from the light.
  const auto [sx, sy] = at({-0.1f, 0, 0.4f});
  EXPECT_LT(pic.luminance(sx, sy), 0.7f * pic.luminance(gx, gy))
      << "shadow " << describe(pic.rgb(sx, sy)) << " lit " << describe(lit);
  // Beside the ball's foot, on the side away from the light, the ground is in its shadow: the
  // ball sits on the ground rather than floating over it.
  const auto [bx, by] = at({0.8f, 0, -1.75f});
  const auto [cx, cy] = at({1.1f, 0, -2.6f});
  EXPECT_LT(pic.luminance(bx, by), 0.7f * pic.luminance(cx, cy))
      << "by the ball " << describe(pic.rgb(bx, by)) << " open ground " << describe(pic.rgb(cx, cy));
  // The sky above the horizon is the camera's background colour (0.55, 0.62, 0.72).
  const auto sky = pic.rgb(kWidth / 2, 10);
  EXPECT_NEAR(sky[0], 0.55f * 255, 3);
  EXPECT_NEAR(sky[2], 0.72f * 255, 3);
}

TEST_P(RenderPicture, FactorTwoIsTheSamePictureTwiceTheSize) {
  run("lit_scene.json", "frames 3\nscreenshot " + shot("one.png").string() + "\nscreenshot " +
                            shot("two.png").string() + " 2\nquit\n");
  const Picture one(shot("one.png")), two(shot("two.png"));
  ASSERT_TRUE(one.ok()) << one.why();
  ASSERT_TRUE(two.ok()) << two.why();
  EXPECT_EQ(two.width(), 2 * kWidth);
  EXPECT_EQ(two.height(), 2 * kHeight);
  // Away from edges, each point of the small picture is the matching point of the large one.
  int differ = 0, checked = 0;
  for (int y = 20; y < kHeight; y += 37)
    for (int x = 15; x < kWidth; x += 31) {
      const auto a = one.rgb(x, y, 0), b = two.rgb(2 * x, 2 * y, 1);
      ++checked;
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 45) ++differ;
    }
  EXPECT_LT(differ, checked / 20) << differ << " of " << checked << " points differ";
}

// The bounds of the magenta pixels of a picture: left, top, right, bottom.
std::array<int, 4> magenta_box(const Picture& p) {
  std::array<int, 4> box{p.width(), p.height(), -1, -1};
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const auto c = p.rgb(x, y, 0);
      if (c[0] > 200 && c[2] > 200 && c[1] < 60) {
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
      }
    }
  return box;
}

TEST_P(RenderPicture, ScreenshotsHoldTheScreenImagesAtTheirSize) {
  run("overlay_scene.json", "frames 3\nscreenshot " + shot("one.png").string() + "\nscreenshot " +
                                shot("two.png").string() + " 2\nquit\n");
  const Picture one(shot("one.png")), two(shot("two.png"));
  ASSERT_TRUE(one.ok()) << one.why();
  ASSERT_TRUE(two.ok()) << two.why();
  const auto a = magenta_box(one), b = magenta_box(two);
  ASSERT_GE(a[2], 0) << "the screen image is missing from the screenshot";
  ASSERT_GE(b[2], 0) << "the screen image is missing from the screenshot at factor 2";
  // 200 x 120 reference pixels on a screen 640 high: 100 x 60 pixels, then twice that.
  EXPECT_NEAR(a[2] - a[0] + 1, 100, 2);
  EXPECT_NEAR(a[3] - a[1] + 1, 60, 2);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], 2 * a[i] + (i >= 2 ? 1 : 0), 2) << "edge " << i;
}

TEST_P(RenderPicture, MissingTextureIsLoggedOnceAndDrawnPlain) {
  FixtureView view("materials_scene.json");
  ASSERT_TRUE(view.ok()) << view.error();
  run("materials_scene.json", "frames 5\nscreenshot " + shot("frame.png").string() + "\nquit\n");
  const std::string log = run_.log();
  size_t count = 0;
  for (size_t at = log.find("texture \"no_such_texture\""); at != std::string::npos;
       at = log.find("texture \"no_such_texture\"", at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << log;
  const Picture pic(shot("frame.png"));
  ASSERT_TRUE(pic.ok()) << pic.why();
  // The box's lit front: its white material without a picture, so grey to white, not black.
  const auto [x, y] = view.pixel({-1.15f, 2.0f, -0.43f});
  const auto c = pic.rgb(x, y);
  EXPECT_GT(c[0], 120) << describe(c);
  EXPECT_NEAR(c[0], c[1], 12) << describe(c);
  EXPECT_NEAR(c[1], c[2], 12) << describe(c);
}

TEST_P(RenderPicture, SeeThroughSurfacesBlendFarToNear) {
  FixtureView view("materials_scene.json");
  ASSERT_TRUE(view.ok()) << view.error();
  run("materials_scene.json", "frames 3\nscreenshot " + shot("frame.png").string() + "\nquit\n");
  const Picture pic(shot("frame.png"));
  ASSERT_TRUE(pic.ok()) << pic.why();
  // Where the near red pane covers the far blue one, the red, drawn last, is on top.
  const auto [x, y] = view.pixel({0.75f, -0.35f, -0.05f});
  const auto both = pic.rgb(x, y);
  EXPECT_GT(both[0], both[2] + 30) << "overlap " << describe(both);
  // Each pane alone shows its own colour over the black background, and the far pane is seen
  // through the near one.
  const auto [bx, by] = view.pixel({-0.2f, 0.6f, 1.45f});
  const auto blue = pic.rgb(bx, by);
  EXPECT_GT(blue[2], blue[0] + 30) << "blue alone " << describe(blue);
  EXPECT_GT(both[2], 15) << "overlap " << describe(both);
}

INSTANTIATE_TEST_SUITE_P(Contexts, RenderPicture,
                         ::testing::Values(Context{"Core33", false}, Context{"Gles30", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pf::e2e

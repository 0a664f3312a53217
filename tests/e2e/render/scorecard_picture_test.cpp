// The scorecard as the real program draws it, at the reference phone screen and at half its size:
// the second ball's mark (a "/" for a spare, or its count) sits inside the small box at the top
// right of its frame, clear of the box's lines, as the first ball's mark sits clear in its own
// place; none of its ink spills over the small box's bottom or left line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "picture.hpp"
#include "program_run.hpp"
#include "virtual_display.hpp"

namespace pf::e2e {
namespace {

namespace fs = std::filesystem;

// Frame 1 a spare (7 and 3), frame 2 a strike, frame 3 an open frame of 3 and 2: fallen pins are
// put in the pit, as a ball would have sent them, and each ball is ended as the throw ends it.
std::string bowled_script(const fs::path& shot) {
  std::ostringstream s;
  s << "wait 0.5\n";
  int down = 0;
  const auto ball = [&](int pins) {
    for (int i = 0; i < pins; ++i) {
      const int pin = ++down;
      s << "move Bowling_Pin_" << pin << " " << 2 * pin - 11 << " 2 320\n";
    }
    s << "wait 0.05\nmessage Cube destroy_pin\nwait 0.05\n";
  };
  for (const int first : {7, 10, 3}) {
    down = 0;
    ball(first);
    if (first != 10) ball(first == 7 ? 3 : 2);
    s << "wait 0.1\n";
  }
  // Past the banners, which pass over the lane below the card.
  s << "wait 3\nscreenshot " << shot.string() << "\nquit\n";
  return s.str();
}

// The scorecard's frame box as the scene places it on a 720-wide reference screen (its centre and
// size in pixels, scaled with the screen), and the small box inside its picture (128 x 128: the
// small box's lines run 3 pixels thick from x 78 and down to y 50).
struct SmallBox {
  float left_line, right, top, bottom_line;  // pixels of the screen
  float thickness_x, thickness_y;

  SmallBox(int frame, int width, int height) {
    const float s = static_cast<float>(width) / 720.0f;
    const float box_w = 70.0f * s, box_h = 92.0f * s;
    const float box_left = (0.05f + 0.1f * static_cast<float>(frame - 1)) * static_cast<float>(width) - box_w / 2;
    const float box_top = (1.0f - 0.937f) * static_cast<float>(height) - box_h / 2;
    left_line = box_left + 78.0f / 128.0f * box_w;
    right = box_left + 125.0f / 128.0f * box_w;
    top = box_top + 3.0f / 128.0f * box_h;
    bottom_line = box_top + 47.0f / 128.0f * box_h;
    thickness_x = 3.0f / 128.0f * box_w;
    thickness_y = 3.0f / 128.0f * box_h;
  }
};

// The box round the ink (pixels darker than the card's white and its soft edges) in a rectangle.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool found() const { return x1 >= 0; }
  float centre_x() const { return 0.5f * static_cast<float>(x0 + x1); }
  float centre_y() const { return 0.5f * static_cast<float>(y0 + y1); }
};
Ink ink_in(const Picture& p, float x0, float y0, float x1, float y1) {
  Ink ink;
  for (int y = static_cast<int>(std::ceil(y0)); y <= static_cast<int>(std::floor(y1)); ++y)
    for (int x = static_cast<int>(std::ceil(x0)); x <= static_cast<int>(std::floor(x1)); ++x)
      if (p.luminance(x, y, 0) < 150.0f) {
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x);
        ink.y1 = std::max(ink.y1, y);
      }
  return ink;
}

TEST(ScorecardPicture, TheSecondBallsMarkSitsInsideItsBoxClearOfTheLines) {
  if (!display().ok()) GTEST_SKIP() << display().why();
  // The reference screen (its window fitted to the display keeps its shape) and half of it.
  for (const char* size : {"720x1280", "360x640"}) {
    SCOPED_TRACE(size);
    ProgramRun run;
    const fs::path shot = run.folder() / "card.png";
    ASSERT_EQ(run.run("GamePlay", {"--size", size, "--script", run.script("bowl.txt", bowled_script(shot)).string()}), 0)
        << run.log();
    const Picture p(shot);
    ASSERT_TRUE(p.ok()) << p.why();
    const int width = p.width(), height = p.height();

    struct Mark {
      int frame;
      const char* what;
    };
    for (const Mark m : {Mark{1, "the spare's /"}, Mark{3, "the second ball's 2"}}) {
      SCOPED_TRACE(m.what);
      const SmallBox b(m.frame, width, height);
      // Inside the lines, off their soft edges.
      const float x0 = b.left_line + b.thickness_x + 0.5f, x1 = b.right - 0.5f;
      const float y0 = b.top + 0.5f, y1 = b.bottom_line - 0.5f;
      const Ink ink = ink_in(p, x0, y0, x1, y1);
      ASSERT_TRUE(ink.found()) << "no mark in the small box";
      EXPECT_NEAR(ink.centre_x(), 0.5f * (x0 + x1), 0.15f * (x1 - x0)) << "off the middle across";
      EXPECT_NEAR(ink.centre_y(), 0.5f * (y0 + y1), 0.15f * (y1 - y0)) << "off the middle up and down";
      EXPECT_GT(static_cast<float>(ink.x0), x0 + 1.0f) << "against the left line";
      EXPECT_LT(static_cast<float>(ink.y1), y1 - 1.0f) << "against the bottom line";
    }
  }
}

}  // namespace
}  // namespace pf::e2e

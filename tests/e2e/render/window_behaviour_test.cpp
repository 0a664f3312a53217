// The program's window on a virtual display (1280 x 1024): its size follows the display and real
// resizes, F11 and --fullscreen, a signal closes it cleanly, and with no display at all the program
// says so in one line and stops; its context comes through EGL on X11 (the driver loaded ahead by a
// display of its own), else through GLX.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.hpp"
#include "virtual_display.hpp"

namespace pf::e2e {
namespace {

class ProgramWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display().ok()) GTEST_SKIP() << display().why();
  }
  // Starts the program on the lit fixture in real time, logging the screen sizes it is given.
  unsigned long open(std::vector<std::string> extra) {
    extra.insert(extra.end(), {"--log-level", "debug"});
    run_.start("lit_scene.json", extra);
    const unsigned long w = run_.window();
    EXPECT_NE(w, 0u) << "no window:\n" << run_.log();
    return w;
  }
  // Asks the program to end as a desktop does (SIGTERM reaches SDL as a quit) and gives its status.
  int close() {
    kill(run_.child().pid(), SIGTERM);
    return run_.child().wait(30);
  }
  ProgramRun run_;
};

TEST_F(ProgramWindow, TooTallForTheDisplayItShrinksKeepingItsShape) {
  if (!open({})) return;  // 720 x 1280 asked for, on a display 1024 high
  EXPECT_TRUE(run_.logged("screen 576x1024 pixels")) << run_.log();
  EXPECT_EQ(close(), 0) << run_.log();
}

TEST_F(ProgramWindow, AResizeChangesTheEngineScreenSize) {
  const unsigned long w = open({"--size", "360x640"});
  if (!w) return;
  ASSERT_TRUE(run_.logged("screen 360x640 pixels")) << run_.log();
  ASSERT_EQ(run({"xdotool", "windowsize", std::to_string(w), "300", "500"}), 0);
  EXPECT_TRUE(run_.logged("screen 300x500 pixels")) << run_.log();
  EXPECT_EQ(close(), 0) << run_.log();
}

TEST_F(ProgramWindow, StartsFullscreenAndF11GoesBackToTheWindow) {
  const unsigned long w = open({"--size", "360x640", "--fullscreen"});
  if (!w) return;
  ASSERT_TRUE(run_.logged("screen 1280x1024 pixels")) << run_.log();
  ASSERT_EQ(run({"xdotool", "windowfocus", "--sync", std::to_string(w)}), 0);
  ASSERT_EQ(run({"xdotool", "key", "F11"}), 0);
  EXPECT_TRUE(run_.logged("screen 360x640 pixels")) << run_.log();
  EXPECT_EQ(close(), 0) << run_.log();
}

// On X11 the context comes through EGL; where EGL can make none (glvnd pointed at no vendor), the
// program says so and makes it through GLX. Either way the first frame is drawn.
struct ContextRoute {
  const char* name;
  const char* egl_vendors;  // __EGL_VENDOR_LIBRARY_FILENAMES, or none
  std::vector<std::string> logged;
};

class WindowContextRoute : public ::testing::TestWithParam<ContextRoute> {};

TEST_P(WindowContextRoute, TheWindowOpensAndDrawsItsFirstFrame) {
  if (!display().ok()) GTEST_SKIP() << display().why();
  if (GetParam().egl_vendors) setenv("__EGL_VENDOR_LIBRARY_FILENAMES", GetParam().egl_vendors, 1);
  ProgramRun run;
  const int status = run.run("lit_scene.json", {"--quit-after-frames", "1", "--log-level", "debug"});
  unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
  EXPECT_EQ(status, 0) << run.log();
  for (const std::string& line : GetParam().logged) EXPECT_TRUE(run.logged(line)) << line << "\n" << run.log();
  EXPECT_TRUE(run.logged("first frame presented at")) << run.log();
}

INSTANTIATE_TEST_SUITE_P(
    Routes, WindowContextRoute,
    ::testing::Values(ContextRoute{"Egl", nullptr, {"through EGL: "}},
                      ContextRoute{"GlxWhereEglFails", "/nonexistent/no_vendor.json", {"through GLX: "}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(NoDisplay, OneClearLineAndANonZeroStatus) {
  // Nothing to open a window on: an X display that does not exist (with none named, SDL would try
  // ":0") and no Wayland one.
  setenv("DISPLAY", ":9876", 1);
  unsetenv("WAYLAND_DISPLAY");
  ProgramRun run;
  const int status = run.run("lit_scene.json", {});
  EXPECT_EQ(status, 4) << run.log();
  std::istringstream lines(run.log());
  std::string line, mentions;
  int count = 0;
  while (std::getline(lines, line))
    if (line.find("display") != std::string::npos) {
      ++count;
      mentions = line;
    }
  EXPECT_EQ(count, 1) << run.log();
  EXPECT_NE(mentions.find("pinfall: no display could be opened"), std::string::npos) << run.log();
  EXPECT_NE(mentions.find("--headless"), std::string::npos) << mentions;
}

}  // namespace
}  // namespace pf::e2e

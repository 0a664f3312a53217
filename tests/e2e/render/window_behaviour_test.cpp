// The program's window on a virtual display (1280 x 1024): its size follows the display and real
// resizes, F11 and --fullscreen, a signal closes it cleanly, and with no display at all the program
// says so in one line and stops.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <sstream>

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

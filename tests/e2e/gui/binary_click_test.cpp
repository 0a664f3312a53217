// The real program in a real window on a virtual display: xdotool clicks reach its screen images
// and GUI buttons. The program tells what it saw in its debug log.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "process.hpp"
#include "temp_dir.hpp"
#include "virtual_display.hpp"

namespace pf::e2e {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& f) {
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Scenes of the game that draw an immediate-mode button, and the button's centre (360 x 640
// screen) and text (or its style's name when it has none).
struct ButtonScene {
  const char* scene;
  int x, y;
  const char* text;
};
const std::vector<ButtonScene> kButtonScenes = {
    {"Basket", 180, 330, "resume"},  // the timed mode's stage intro
};

class Program {
 public:
  explicit Program(const std::string& scene) {
    fs::create_directories(assets_.path() / "textures");
    std::vector<unsigned char> red(16 * 16 * 4, 0);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    stbi_write_png((assets_.path() / "textures" / "red.png").string().c_str(), 16, 16, 4, red.data(), 64);
    log_ = assets_.path() / "stderr.txt";
    child_ = std::make_unique<Child>(
        std::vector<std::string>{PINFALL_BINARY_DIR "/pinfall", "--scene", scene, "--asset-dir",
                                 assets_.path().string(), "--data-dir", (assets_.path() / "data").string(),
                                 "--size", "360x640", "--log-level", "debug"},
        log_.string());
  }
  // The program's window (0 when it opened none).
  unsigned long window() { return visible_window(*child_); }
  bool running() { return child_->running(); }
  // True once a line holds the text.
  bool logged(const std::string& text) const { return read_all(log_).find(text) != std::string::npos; }
  std::string log() const { return read_all(log_); }

 private:
  pf::test::TempDir assets_;
  fs::path log_;
  std::unique_ptr<Child> child_;
};

// Clicks at a point of the window until the program logs `seen`, for up to ten seconds: a click
// that comes before the program's first frame is not seen by it. Each click is given two seconds
// to show: a scene that takes long to come up (a busy machine, a sanitized build) may take a click
// late, and a second click would land on the screen that click opened.
bool click_until(Program& program, unsigned long window, int x, int y, const std::string& seen) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until && program.running()) {
    if (run({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
             "click", "1"}) != 0)
      return false;
    for (int i = 0; i < 40; ++i) {
      if (program.logged(seen)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  return false;
}

TEST(ProgramWindow, ARealClickReachesAScreenImage) {
  if (!display().ok()) GTEST_SKIP() << display().why();
  Program program(PINFALL_SOURCE_DIR "/tests/fixtures/gui/scenes/binary.json");
  const unsigned long window = program.window();
  if (!window) {
    ASSERT_TRUE(program.running()) << "the program ended early:\n" << program.log();
    GTEST_SKIP()
        << "pinfall opened no window: this build has no window support yet (it comes with the renderer)";
  }
  // The image: 100 x 100 pixels around (90, 480).
  EXPECT_TRUE(click_until(program, window, 90, 480, "pointer up on screen image Target")) << program.log();
  EXPECT_TRUE(program.logged("pointer down on screen image Target")) << program.log();
}

TEST(ProgramWindow, ARealClickReachesAGuiButton) {
  if (!display().ok()) GTEST_SKIP() << display().why();
  for (const ButtonScene& b : kButtonScenes) {
    Program program(b.scene);
    const unsigned long window = program.window();
    if (!window) GTEST_SKIP() << "pinfall opened no window: this build has no window support yet";
    EXPECT_TRUE(click_until(program, window, b.x, b.y, std::string("gui button \"") + b.text + "\" pressed"))
        << program.log();
    return;
  }
  GTEST_SKIP() << "no scene of the game draws an immediate-mode button yet (list them in kButtonScenes)";
}

// Counts the lines that hold a text.
int count_of(const std::string& log, const std::string& text) {
  int n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

// Presses the ball, slides it a little and swipes up the lane, letting go far down it, until the
// lane logs the throw. Points are those of the lane's camera on a 360 x 640 screen.
bool bowl_until_thrown(Program& program, unsigned long window) {
  const std::string w = std::to_string(window);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::chrono::steady_clock::now() < until && program.running()) {
    const std::vector<std::vector<std::string>> steps = {
        {"xdotool", "mousemove", "--window", w, "166", "478", "mousedown", "1"},
        {"xdotool", "mousemove", "--window", w, "170", "470"},
        {"xdotool", "mousemove", "--window", w, "175", "400"},
        {"xdotool", "mousemove", "--window", w, "180", "330"},
        {"xdotool", "mousemove", "--window", w, "184", "287", "mouseup", "1"}};
    for (const auto& step : steps) {
      if (run(step) != 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(120));
    }
    for (int i = 0; i < 20; ++i) {
      if (program.logged("is_first_round")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  return false;
}

// A newcomer's way: the main menu, Play, Next, 1 Player, one ball on the lane, pause, Main menu.
TEST(ProgramWindow, RealClicksGoFromTheMainMenuToTheLaneAndBack) {
  if (!display().ok()) GTEST_SKIP() << display().why();
  Program program("MAIN_menu");
  const unsigned long window = program.window();
  ASSERT_NE(window, 0u) << program.log();
  // Button centres on the 360 x 640 screen.
  ASSERT_TRUE(click_until(program, window, 180, 240, "screen image GameObject/btn_play")) << program.log();
  ASSERT_TRUE(click_until(program, window, 180, 575, "pointer up on screen image next")) << program.log();
  ASSERT_TRUE(click_until(program, window, 180, 390, "pointer up on screen image one_player")) << program.log();
  ASSERT_TRUE(bowl_until_thrown(program, window)) << program.log();
  ASSERT_TRUE(click_until(program, window, 32, 166, "pointer up on screen image UI/pause_btn")) << program.log();
  ASSERT_TRUE(click_until(program, window, 180, 412, "pointer up on screen image UI/pause_window/pause_main_menu"))
      << program.log();
  // The main menu is up again: its sound switch has started a second time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (count_of(program.log(), "soundonn") < 2 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(count_of(program.log(), "soundonn"), 2) << program.log();
  EXPECT_TRUE(program.running());
}

}  // namespace
}  // namespace pf::e2e

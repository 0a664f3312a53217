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

VirtualDisplay& display() {
  static VirtualDisplay d;
  return d;
}

std::string read_all(const fs::path& f) {
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Scenes of the game that draw an immediate-mode button, and the button's centre (360 x 640
// screen) and text. None does yet: the menus and overlay screens add theirs here.
struct ButtonScene {
  const char* scene;
  int x, y;
  const char* text;
};
const std::vector<ButtonScene> kButtonScenes = {};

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
  // The program's window, waiting up to ten seconds for it; 0 when it opened none.
  unsigned long window() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (child_->running() && std::chrono::steady_clock::now() < until) {
      std::string out;
      if (run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(child_->pid())}, &out) == 0 &&
          !out.empty())
        return std::stoul(out);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }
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
// that comes before the program's first frame is not seen by it.
bool click_until(Program& program, unsigned long window, int x, int y, const std::string& seen) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until && program.running()) {
    if (run({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
             "click", "1"}) != 0)
      return false;
    for (int i = 0; i < 10; ++i) {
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

}  // namespace
}  // namespace pf::e2e

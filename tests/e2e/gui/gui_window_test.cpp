// The GUI drawn with GL in a real window on a virtual display, clicked with real X input events.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "gui/gui_harness.hpp"
#include "gui/test_components.hpp"
#include "process.hpp"
#include "test_window.hpp"
#include "virtual_display.hpp"

namespace pf::gui::test {
namespace {

class GuiWindow : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!e2e::display().ok()) GTEST_SKIP() << e2e::display().why();
    window_ = std::make_unique<e2e::TestWindow>(360, 640, GetParam());
    if (!window_->ok()) GTEST_SKIP() << window_->why();
    harness_ = std::make_unique<GuiHarness>("window", 360, 640, true);
  }
  void TearDown() override {
    harness_.reset();  // the GUI's GL objects go while the context is there
    window_.reset();
  }
  // One frame: events to input, the clear the 3D pass would do, the engine frame.
  void frame() {
    window_->pump(harness_->input());
    window_->clear(0.0f, 0.0f, 0.2f);
    harness_->frames(1);
  }
  // Runs frames (and lets X deliver events) until `done` or five seconds have passed.
  bool frames_until(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      frame();
      window_->swap();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void click(int x, int y) {
    ASSERT_EQ(e2e::run({"xdotool", "mousemove", "--window", std::to_string(window_->x11_id()),
                        std::to_string(x), std::to_string(y), "click", "1"}),
              0);
  }

  std::unique_ptr<e2e::TestWindow> window_;
  std::unique_ptr<GuiHarness> harness_;
};

INSTANTIATE_TEST_SUITE_P(Profiles, GuiWindow, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "Gles30" : "Core33"); });

TEST_P(GuiWindow, DrawsImagesLabelsAndButtonsOverTheScene) {
  for (int i = 0; i < 3; ++i) {  // the first frames bake the label's font size
    frame();
    if (i < 2) window_->swap();
  }
  const auto image = window_->pixel(90, 480);  // the red picture, 100 x 100 around (90, 480)
  EXPECT_GT(image[0], 240);
  EXPECT_LT(image[1], 15);
  EXPECT_LT(image[2], 15);
  const auto beside = window_->pixel(20, 480);  // only the clear colour
  EXPECT_LT(beside[0], 10);
  EXPECT_NEAR(beside[2], 51, 3);
  const auto button = window_->pixel(190, 80);  // the built-in button's fill, beside its text
  EXPECT_GT(button[0], 20);
  EXPECT_NE(button[2], beside[2]);
  EXPECT_GT(window_->bright_pixels(105, 295, 150, 50, 200), 200) << "the label's text";
  EXPECT_GT(window_->bright_pixels(230, 60, 60, 40, 200), 20) << "the button's text";
  EXPECT_EQ(window_->bright_pixels(0, 560, 40, 40, 200), 0) << "nothing where nothing was drawn";
  window_->swap();
}

TEST_P(GuiWindow, RealClicksReachTheButtonAndTheScreenImage) {
  for (int i = 0; i < 3; ++i) frame();
  auto* button = harness_->object("PlayButton").get_component<PressCounter>();
  click(260, 80);
  EXPECT_TRUE(frames_until([&] { return button->presses == 1; })) << "presses: " << button->presses;
  // The window may open under a pointer left over the image; what counts is the click's moments.
  auto* log = harness_->object("Target").get_component<PointerLog>();
  click(90, 480);
  EXPECT_TRUE(frames_until([&] { return log->seen.ends_with("enter down up "); })) << "seen: " << log->seen;
  EXPECT_EQ(button->presses, 1);
}

}  // namespace
}  // namespace pf::gui::test

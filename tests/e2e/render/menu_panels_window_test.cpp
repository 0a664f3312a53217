// The main menu's panels in a real window, where the GUI's high-score list is drawn over the screen
// images and can take the pointer from them (a headless run draws no list to take it): the list
// takes the pointer only over its own box, the back key closes the open panel before it asks to
// quit, and the quit question's buttons then hear their presses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "program_run.hpp"
#include "virtual_display.hpp"

namespace pf::e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string click(const std::string& object) {
  return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 2\npointer up @" + object +
         "\nframes 2\n";
}

// One press of the back key, held as a finger holds a phone's back button.
constexpr const char* kBack = "key down back\nframes 6\nkey up back\nframes 4\n";

// Whether the object at a path is active in the hierarchy.
bool active(const json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o.value("path", "") == path) return o.value("active", false);
  return false;
}

// The objects whose screen image a press went down on, since the previous dump.
std::vector<std::string> pressed_images(const json& dump) {
  std::vector<std::string> out;
  for (const auto& e : dump["gui"]["images"])
    if (e.value("event", "") == "down") out.push_back(e.value("object", ""));
  return out;
}

TEST(MenuPanelsWindow, TheBackKeyClosesTheHighScoresBeforeTheQuitQuestionWhoseButtonsAnswer) {
  if (!display().ok()) GTEST_SKIP() << display().why();
  ProgramRun run;
  const fs::path out = run.folder();
  auto dump = [&](const std::string& name) { return "dump " + (out / name).string() + "\n"; };
  // Below the list, over the panel's picture: inside the reach the list's scroll view had.
  const std::string below_list = "ScorePanel/best_score";
  const std::string script = "frames 20\n" + click("GameObject/scores") + "wait 0.3\n" + dump("open.json") +
                             click(below_list) + dump("below.json") + click("ScorePanel/ScorePanel_list") +
                             dump("on_list.json") + kBack + "wait 0.3\n" + dump("closed.json") + kBack +
                             dump("asked.json") + click("QuitPanel/quit_resume") + "wait 0.3\n" +
                             dump("resumed.json") + "quit\n";
  ASSERT_EQ(run.run("MAIN_menu", {"--size", "360x640", "--script", run.script("panels.txt", script).string()}), 0)
      << run.log();
  const auto read = [&](const std::string& name) {
    std::ifstream in(out / name);
    return json::parse(in, nullptr, false);
  };
  const json open = read("open.json");
  ASSERT_TRUE(open.is_object()) << run.log();
  ASSERT_TRUE(active(open, "ScorePanel"));

  // Off the list the press is the panel's pictures'; on the list it is the list's own.
  EXPECT_EQ(pressed_images(read("below.json")), std::vector<std::string>{"ScorePanel/ScorePanel_panel"});
  EXPECT_TRUE(pressed_images(read("on_list.json")).empty());

  const json closed = read("closed.json");
  EXPECT_FALSE(active(closed, "ScorePanel"));
  EXPECT_FALSE(active(closed, "QuitPanel"));
  EXPECT_EQ(closed["loads"], json::array({"MAIN_menu"}));

  const json asked = read("asked.json");
  EXPECT_TRUE(active(asked, "QuitPanel"));
  EXPECT_FALSE(active(asked, "ScorePanel"));

  const json resumed = read("resumed.json");
  EXPECT_EQ(pressed_images(resumed), std::vector<std::string>{"QuitPanel/quit_resume"});
  EXPECT_EQ(resumed["loads"], json::array({"MAIN_menu"}));
  EXPECT_FALSE(active(resumed, "QuitPanel"));
  EXPECT_TRUE(active(resumed, "GameObject"));
}

}  // namespace
}  // namespace pf::e2e

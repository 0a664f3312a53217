// The screenshot key in a real window: each press of F saves the next numbered picture, at twice
// the screen's size, into the data folder's "screenshots"; the number carries over to the next run,
// and holding the key down takes one picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "picture.hpp"
#include "program_run.hpp"
#include "virtual_display.hpp"

namespace pf::e2e {
namespace {

namespace fs = std::filesystem;

// One press of F held for a few frames.
constexpr const char* kPress = "key down f\nframes 4\nkey up f\nframes 2\n";

TEST(ScreenshotKey, EachPressSavesTheNextNumberedPictureAtTwiceTheScreenSize) {
  if (!display().ok()) GTEST_SKIP() << display().why();
  ProgramRun run;
  const std::vector<std::string> size = {"--size", "360x640"};
  const fs::path shots = run.folder() / "data" / "screenshots";

  // First run: one press, held for four frames.
  auto args = size;
  args.insert(args.end(), {"--script", run.script("first.txt", std::string("frames 2\n") + kPress + "quit\n").string()});
  ASSERT_EQ(run.run("screenshot_scene.json", args), 0) << run.log();
  EXPECT_TRUE(fs::exists(shots / "Image1.png"));
  EXPECT_FALSE(fs::exists(shots / "Image2.png")) << "a held key took more than one picture";

  // After a restart the numbering goes on.
  args = size;
  const std::string second = std::string("frames 2\n") + kPress + kPress + "dump " +
                             (run.folder() / "after.json").string() + "\nquit\n";
  args.insert(args.end(), {"--script", run.script("second.txt", second).string()});
  ASSERT_EQ(run.run("screenshot_scene.json", args), 0) << run.log();
  EXPECT_FALSE(fs::exists(shots / "Image4.png"));
  for (const char* name : {"Image1.png", "Image2.png", "Image3.png"}) {
    SCOPED_TRACE(name);
    const Picture p(shots / name);
    ASSERT_TRUE(p.ok()) << p.why();
    EXPECT_EQ(p.width(), 720);
    EXPECT_EQ(p.height(), 1280);
    EXPECT_GT(p.distinct_colours(), 10u) << "the picture is blank";
  }
  std::ifstream in(run.folder() / "after.json");
  const auto dump = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["settings"]["ImageName"], 3);
  int lines = 0;
  for (const auto& l : dump["log"]) lines += l.value("text", "") == "meknvlkefnvldknv" ? 1 : 0;
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace pf::e2e

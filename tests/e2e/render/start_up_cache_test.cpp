// What a window keeps in its data folder for the next run's start: the binaries of the shader
// programs (the lit surfaces', the shadow map's, the GUI's) and the baked font atlas. A second run
// links and restores them instead of compiling and baking, and draws the same picture; damaged
// files are not trusted: the run builds them again, draws the same picture still, and keeps good
// ones.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "picture.hpp"
#include "program_run.hpp"
#include "virtual_display.hpp"

namespace pf::e2e {
namespace {

namespace fs = std::filesystem;

struct Context {
  const char* name;
  bool gles;
};
void PrintTo(const Context& c, std::ostream* out) {
  *out << c.name;
}

int count_holding(const std::string& log, const std::string& part) {
  int n = 0;
  for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
  return n;
}

// Every file of a folder overwritten from its middle on, as a disk error or a half copy would.
void damage_files(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto size = fs::file_size(entry.path());
    std::fstream f(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size / 2));
    for (auto i = size / 2; i < size; ++i) f.put('\x5a');
  }
}

class StartUpCache : public ::testing::TestWithParam<Context> {
 protected:
  void SetUp() override {
    if (!display().ok()) GTEST_SKIP() << display().why();
  }
  // One run of the fixture with labels; its standard error (at debug level).
  std::string run(const std::string& shot) {
    const std::string script = "frames 2\nscreenshot " + (run_.folder() / shot).string() + "\nquit\n";
    std::vector<std::string> args = {"--size", "360x640", "--log-level", "debug", "--script",
                                     run_.script("shot.txt", script).string()};
    if (GetParam().gles) args.push_back("--gles");
    EXPECT_EQ(run_.run("labelled_scene.json", args), 0) << run_.log();
    return run_.log();
  }
  // The same picture, pixel for pixel (a few levels apart at most).
  void expect_same_picture(const char* a, const char* b) {
    const Picture first(run_.folder() / a), second(run_.folder() / b);
    ASSERT_TRUE(first.ok()) << first.why();
    ASSERT_TRUE(second.ok()) << second.why();
    ASSERT_EQ(first.width(), second.width());
    for (int y = 4; y < first.height(); y += 16)
      for (int x = 4; x < first.width(); x += 16)
        for (int c = 0; c < 3; ++c)
          ASSERT_NEAR(first.rgb(x, y, 0)[static_cast<size_t>(c)], second.rgb(x, y, 0)[static_cast<size_t>(c)], 2)
              << b << " at " << x << "," << y;
  }
  fs::path data() const { return run_.folder() / "data"; }

  ProgramRun run_;
};

TEST_P(StartUpCache, ASecondRunLinksKeptProgramsAndRestoresTheFontAtlas) {
  const std::string first = run("first.png");
  EXPECT_GE(count_holding(first, "program binary kept in"), 3) << first;
  EXPECT_EQ(count_holding(first, "linked from its kept binary"), 0) << first;
  ASSERT_TRUE(fs::exists(data() / "font-atlas.bin")) << first;

  const std::string second = run("second.png");
  EXPECT_GE(count_holding(second, "linked from its kept binary"), 3) << second;
  EXPECT_EQ(count_holding(second, "program binary kept in"), 0) << second;
  EXPECT_EQ(count_holding(second, "font-atlas.bin:"), 1) << "the atlas restored:\n" << second;
  expect_same_picture("first.png", "second.png");
}

TEST_P(StartUpCache, DamagedKeptFilesAreBuiltAgain) {
  run("first.png");
  damage_files(data() / "programs");
  {
    std::ofstream atlas(data() / "font-atlas.bin", std::ios::binary | std::ios::trunc);
    atlas << "PFFA";
  }
  const std::string damaged = run("damaged.png");
  EXPECT_EQ(count_holding(damaged, "linked from its kept binary"), 0) << damaged;
  EXPECT_GE(count_holding(damaged, "program binary kept in"), 3) << damaged;
  EXPECT_EQ(count_holding(damaged, "font-atlas.bin:"), 0) << "a short atlas file is baked again:\n" << damaged;
  expect_same_picture("first.png", "damaged.png");

  const std::string after = run("after.png");
  EXPECT_GE(count_holding(after, "linked from its kept binary"), 3) << "good binaries kept again:\n" << after;
  EXPECT_EQ(count_holding(after, "font-atlas.bin:"), 1) << after;
}

INSTANTIATE_TEST_SUITE_P(Contexts, StartUpCache,
                         ::testing::Values(Context{"Core33", false}, Context{"Gles30", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pf::e2e

// The build list and scene loads by name or build index, which take effect at the end of the frame;
// class-wide values stay across them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.hpp"

namespace pf::test {
namespace {

using Lines = std::vector<std::string>;

TEST(SceneLoadTest, TheBuildListGivesIndices) {
  Harness h;
  EXPECT_EQ(h.catalog.build_list(), (Lines{"First", "Second"}));
  EXPECT_EQ(h.catalog.build_index("First"), 0);
  EXPECT_EQ(h.catalog.build_index("Second"), 1);
  EXPECT_EQ(h.catalog.build_index("Third"), -1);
  ASSERT_TRUE(h.engine.load_scene_now(SceneRequest{{}, 1}));
  EXPECT_EQ(h.scene().name(), "Second");
  EXPECT_EQ(h.scene().build_index(), 1);
  ASSERT_TRUE(h.load((fixture_dir() / "minimal.json").string()));
  EXPECT_EQ(h.scene().name(), "minimal");  // a fixture by path is named after its file
  EXPECT_EQ(h.scene().build_index(), -1);
}

struct LoadRequest {
  const char* name;
  std::function<void(Engine&)> ask;
};

TEST(SceneLoadTest, ALoadAskedForInAFrameTakesEffectAtItsEnd) {
  const LoadRequest table[] = {{"by name", [](Engine& e) { e.load_scene("Second"); }},
                               {"by index", [](Engine& e) { e.load_scene(1); }},
                               {"the last request wins", [](Engine& e) {
                                  e.load_scene(0);
                                  e.load_scene("Second");
                                }}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    Harness h;
    ASSERT_TRUE(h.load("First"));
    h.frames(1);
    h.journal.take();
    h.engine.take_scene_loads();
    auto* solo = h.scene().find_any("Solo")->get_component<Probe>();
    auto* spawner = h.scene().find_any("Spawner")->get_component<Probe>();
    std::string scene_seen_after_request;
    solo->when_updated = [&](Probe& p) { c.ask(p.engine()); };
    spawner->when_updated = [&](Probe& p) { scene_seen_after_request = p.engine().scene()->name(); };
    h.frames(1);
    EXPECT_EQ(scene_seen_after_request, "First");
    EXPECT_EQ(h.scene().name(), "Second");
    EXPECT_EQ(h.engine.take_scene_loads(), Lines{"Second"});
    // The old scene's objects end after the frame's steps, then the new ones are made.
    const Lines journal = h.journal.take();
    const Lines tail(journal.end() - 10, journal.end());
    EXPECT_EQ(tail,
              (Lines{"Pair.disable", "Pair.destroy", "Pair.disable", "Pair.destroy", "Solo.disable",
                     "Solo.destroy", "Spawner.disable", "Spawner.destroy", "Other.create", "Other.enable"}));
  }
}

TEST(SceneLoadTest, ClassWideValuesStayAcrossALoad) {
  Harness h;
  ASSERT_TRUE(h.load("First"));
  h.scene().send_message("Solo", "bump");
  h.scene().send_message("Solo", "bump");
  h.engine.load_scene("Second");
  h.frames(1);
  ASSERT_EQ(h.scene().name(), "Second");
  EXPECT_EQ(Probe::counter.get(), 2);
  ClassValueBase::reset_all();
  EXPECT_EQ(Probe::counter.get(), 0);
}

TEST(SceneLoadTest, AFailedLoadInAFrameLeavesNoSceneAndSaysWhy) {
  Harness h;
  ASSERT_TRUE(h.load("First"));
  h.engine.load_scene("Nowhere");
  h.frames(1);
  EXPECT_EQ(h.engine.scene(), nullptr);
  EXPECT_EQ(h.loader.last_error(), "no scene named \"Nowhere\"");
  h.frames(1);  // a frame without a scene is harmless
}

}  // namespace
}  // namespace pf::test

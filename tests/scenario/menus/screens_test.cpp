// What every screen carries: the screenshot key, the spinner on its loading object; and the
// credits panel, which names the game and its libraries and closes with the back key.
#include <gtest/gtest.h>

#include <string>

#include "menu_run.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

// The objects of a dump that carry a component of a type.
std::vector<const json*> carrying(const json& dump, const std::string& type) {
  std::vector<const json*> out;
  for (const auto& o : dump["objects"])
    for (const auto& c : o["components"])
      if (c.value("type", "") == type) out.push_back(&o);
  return out;
}

TEST(Screens, EverySceneHasTheScreenshotKeyAndEveryLoadingObjectItsSpinner) {
  for (const char* scene : {"MAIN_menu", "Select_scene", "Select_player_mode", "GamePlay", "Basket"}) {
    SCOPED_TRACE(scene);
    MenuRun run;
    ASSERT_EQ(run.run("frames 1\ndump d.json\n", scene), 0) << run.errors;
    const json d = run.dump("d.json");
    EXPECT_EQ(carrying(d, "ScreenShotScript").size(), 1u) << "one key: two would write the same file names";
    for (const json* o : carrying(d, "menubtns")) {
      // Every loading object a button shows before a load turns the spinner.
      for (const auto& c : (*o)["components"]) {
        if (c.value("type", "") != "menubtns" || !c["fields"]["gameobject"].is_string()) continue;
        const std::string shown = c["fields"]["gameobject"];
        if (shown != "Loading") continue;
        const json* loading = object_at(d, shown);
        ASSERT_NE(loading, nullptr);
        bool spins = false;
        for (const auto& lc : (*loading)["components"])
          spins = spins || (lc.value("type", "") == "Loading Effect" && lc["fields"]["loading"] == true);
        EXPECT_TRUE(spins) << (*o)["path"];
      }
    }
  }
}

std::string click(const std::string& object) {
  return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 1\npointer up @" + object +
         "\nframes 1\n";
}

TEST(CreditsPanel, NamesTheGameAndItsLibrariesAndTheBackKeyClosesItOnEveryPlatform) {
  for (const std::string platform : {"android", "ios", "desktop"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string open = platform == "desktop" ? click("credits") : "touch begin 0 @credits\nframes 1\ntouch end 0 @credits\nframes 1\n";
    ASSERT_EQ(run.run("frames 2\n" + open + "dump open.json\nkey down back\nframes 1\nkey up back\nframes 2\ndump after.json\n"), 0)
        << run.errors;
    const json o = run.dump("open.json");
    ASSERT_TRUE(active(o, "CreditPanel"));
    const json* text = object_at(o, "CreditPanel/credit_text");
    ASSERT_NE(text, nullptr);
    const std::string credits = (*text)["label"];
    for (const char* name : {"PINFALL", "SDL2", "SDL2_mixer", "Bullet", "libepoxy", "Dear ImGui", "GLM", "nlohmann/json",
                             "spdlog", "CLI11", "stb", "SQLite", "DejaVu", "zlib", "MIT", "BSD", "public domain"})
      EXPECT_NE(credits.find(name), std::string::npos) << name;
    const json after = run.dump("after.json");
    EXPECT_FALSE(active(after, "CreditPanel"));
    EXPECT_FALSE(active(after, "QuitPanel"));
  }
}

}  // namespace
}  // namespace pf::test

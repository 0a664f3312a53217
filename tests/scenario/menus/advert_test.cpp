// Adverts are asked for at fixed moments and never hold anything up; the built-in service's own
// full-screen advert, when it is on, covers the game until its close button, and the game beneath
// is then exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_run.hpp"

namespace pf::test {
namespace {

std::string click(const std::string& object) {
  return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 1\npointer up @" + object +
         "\nframes 2\n";
}
const std::string kBack = "key down back\nkey up back\nframes 2\n";

// The calls of a dump, without the banner bootstrap's asking every half second.
std::vector<std::string> requests(const nlohmann::json& dump) {
  std::vector<std::string> out;
  for (const auto& call : advert_calls(dump))
    if (call != "is_ready banner") out.push_back(call);
  return out;
}

TEST(Adverts, EachMomentAsksForItsAdvertAndNothingWaitsForOne) {
  using Calls = std::vector<std::string>;
  struct Case {
    const char* what;
    const char* scene;
    std::string before;  // gets to the moment
    std::string moment;
    Calls calls;  // a scene with the banner bootstrap starts the service anew
    const char* then_scene;  // where the game is after the moment (a load is not held up)
  };
  const Case table[] = {
      {"Play", "MAIN_menu", "", click("btn_play"), {"is_ready"}, "Select_scene"},
      {"next", "Select_scene", "", click("next"), {}, "Select_player_mode"},
      {"Back", "Select_scene", "", click("back"), {"is_ready", "initialize"}, "MAIN_menu"},
      {"the quit panel's Resume", "MAIN_menu", kBack, click("quit_resume"), {"is_ready", "initialize"}, "MAIN_menu"},
      {"a panel's close button", "MAIN_menu", click("credits"), click("credit_close"), {"is_ready", "initialize"}, "MAIN_menu"},
      {"one player", "Select_player_mode", "", click("one_player"), {"initialize"}, "GamePlay"},
      {"pause", "GamePlay", "", click("pause_btn"), {"message GameObjectAds ShowAds", "show"}, "GamePlay"},
      {"the back key on the lane", "GamePlay", "", kBack, {"message GameObjectAds ShowAds"}, "GamePlay"},
      {"Next round", "GamePlay", kBack, click("pause_next_round"), {"is_ready", "initialize"}, "GamePlay"},
      {"Main menu", "GamePlay", kBack, click("pause_main_menu"), {"is_ready", "initialize"}, "MAIN_menu"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    MenuRun run("desktop");
    ASSERT_EQ(run.run("frames 2\n" + c.before + "dump before.json\n" + c.moment + "dump after.json\n", c.scene), 0)
        << run.errors;
    const auto after = run.dump("after.json");
    EXPECT_EQ(requests(after), c.calls);
    EXPECT_EQ(after["scene"], c.then_scene);
  }
}

TEST(Adverts, TheBannerBootstrapStartsTheServiceAndKeepsAsking) {
  for (const bool house : {false, true}) {
    SCOPED_TRACE(house ? "house adverts on" : "no advert to give");
    MenuRun run("desktop");
    ASSERT_EQ(run.run(std::string(house ? "set int house_adverts 1\n" : "") + "set text advert_game_id \"42-test\"\n" +
                          "wait 1.2\ndump start.json\n"),
              0)
        << run.errors;
    const auto start = run.dump("start.json");
    ASSERT_FALSE(start["adverts"].empty());
    EXPECT_EQ(start["adverts"][0]["call"], "initialize");
    EXPECT_EQ(start["adverts"][0]["game_id"], "42-test");
    EXPECT_EQ(start["adverts"][0]["test_mode"], false);
    int asked = 0, banners = 0;
    for (const auto& call : advert_calls(start)) {
      asked += call == "is_ready banner";
      banners += call == "show_banner banner";
    }
    // Ready at once, shown once; never ready, asked again every half second, frames going on.
    EXPECT_EQ(asked, house ? 1 : 3);
    EXPECT_EQ(banners, house ? 1 : 0);
    EXPECT_GE(start["frame"], 72);
  }
}

TEST(Adverts, QuitAsksForAnAdvertAndQuitsAllTheSame) {
  for (const bool house : {false, true}) {
    SCOPED_TRACE(house ? "house adverts on" : "no advert to give");
    MenuRun run("desktop");
    ASSERT_EQ(run.run(std::string(house ? "set int house_adverts 1\n" : "") + "frames 2\ndump before.json\n" +
                      click("quit") + "dump never.json\n"),
              0)
        << run.errors;
    EXPECT_FALSE(run.dump("never.json").is_object());
  }
}

TEST(Adverts, TheHouseAdvertCoversThePausedLaneUntilClosed) {
  MenuRun run("desktop");
  const std::string script = "set int house_adverts 1\nframes 5\n" + click("pause_btn") + "dump shown.json\n" +
                             click("pause_resume") + "touch begin 0 @pause_resume\nframes 1\ntouch end 0 @pause_resume\n"
                             "frames 2\ndump pressed_beneath.json\n" +
                             click("HouseAdvert/close") + "dump closed.json\n" + click("pause_resume") +
                             "dump resumed.json\n";
  ASSERT_EQ(run.run(script, "GamePlay"), 0) << run.errors;
  const auto shown = run.dump("shown.json");
  EXPECT_TRUE(active(shown, "HouseAdvert"));
  EXPECT_EQ(shown["time_scale"], 0);
  EXPECT_TRUE(active(shown, "UI/pause_window"));
  // The buttons beneath hear neither the mouse nor a finger.
  const auto beneath = run.dump("pressed_beneath.json");
  EXPECT_TRUE(active(beneath, "HouseAdvert"));
  EXPECT_TRUE(active(beneath, "UI/pause_window"));
  EXPECT_EQ(beneath["time_scale"], 0);
  // Closed: the lane is as it was, paused with its window, and plays on from there.
  const auto closed = run.dump("closed.json");
  EXPECT_EQ(object_at(closed, "HouseAdvert"), nullptr);
  EXPECT_EQ(requests(closed), std::vector<std::string>{"closed"});
  EXPECT_EQ(closed["time_scale"], 0);
  EXPECT_TRUE(active(closed, "UI/pause_window"));
  EXPECT_EQ(closed["scene"], "GamePlay");
  const auto resumed = run.dump("resumed.json");
  EXPECT_EQ(resumed["time_scale"], 1);
  EXPECT_FALSE(active(resumed, "UI/pause_window"));
}

// The back key under the house advert is the advert's: it closes it, exactly as its close button
// does, and the screen beneath hears nothing of that press (neither its going down nor its being
// held or let go). The next press is the game's again.
TEST(Adverts, TheBackKeyClosesTheHouseAdvertAndNothingBeneathHearsIt) {
  struct Seen {
    const char* scene;
    const char* path;  // an object whose being active tells whether the screen heard the key
    bool active;
  };
  struct Case {
    const char* what;
    const char* scene;
    std::string to_advert;  // ends with the advert over the screen
    Seen closed;            // after the back key that closed the advert
    Seen next;              // after a second back key
  };
  const Case table[] = {
      {"the lane after Next round (back would pause)", "GamePlay", kBack + click("pause_next_round"),
       {"GamePlay", "UI/pause_window", false}, {"GamePlay", "UI/pause_window", true}},
      {"the main menu after leaving the lane (back would ask to quit)", "GamePlay", kBack + click("pause_main_menu"),
       {"MAIN_menu", "QuitPanel", false}, {"MAIN_menu", "QuitPanel", true}},
      {"the lane screen after Play (a held back key would leave it)", "MAIN_menu", click("btn_play"),
       {"Select_scene", "HouseAdvert", false}, {"MAIN_menu", "GameObject", true}},
  };
  // The key is held over several frames, as a finger on a phone's back button does.
  const std::string held_back = "key down back\nframes 5\nkey up back\nframes 3\n";
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    MenuRun run("desktop");
    const std::string script = "set int house_adverts 1\nframes 5\n" + c.to_advert + "frames 2\ndump shown.json\n" +
                               held_back + "dump closed.json\n" + held_back + "frames 2\ndump next.json\n";
    ASSERT_EQ(run.run(script, c.scene), 0) << run.errors;
    const auto shown = run.dump("shown.json");
    ASSERT_TRUE(active(shown, "HouseAdvert"));
    ASSERT_EQ(shown["time_scale"], 1);
    const auto closed = run.dump("closed.json");
    EXPECT_EQ(object_at(closed, "HouseAdvert"), nullptr);
    EXPECT_EQ(requests(closed), std::vector<std::string>{"closed"});
    EXPECT_EQ(closed["scene"], c.closed.scene);
    EXPECT_EQ(closed["time_scale"], 1);
    EXPECT_EQ(active(closed, c.closed.path), c.closed.active);
    const auto next = run.dump("next.json");
    EXPECT_EQ(next["scene"], c.next.scene);
    EXPECT_EQ(active(next, c.next.path), c.next.active);
  }
}

TEST(Adverts, AHouseAdvertShownAsAScreenIsLeftStaysOverTheNextScreen) {
  MenuRun run("desktop");
  const std::string script = "set int house_adverts 1\nframes 5\n" + kBack + click("pause_main_menu") +
                             "frames 2\ndump menu.json\n" + click("HouseAdvert/close") + "dump closed.json\n" +
                             click("btn_play") + "dump on.json\n";
  ASSERT_EQ(run.run(script, "GamePlay"), 0) << run.errors;
  const auto menu = run.dump("menu.json");
  EXPECT_EQ(menu["scene"], "MAIN_menu");  // the load was not held up
  EXPECT_EQ(menu["time_scale"], 1);
  EXPECT_TRUE(active(menu, "HouseAdvert"));
  const auto closed = run.dump("closed.json");
  EXPECT_EQ(object_at(closed, "HouseAdvert"), nullptr);
  EXPECT_TRUE(active(closed, "GameObject"));
  EXPECT_EQ(run.dump("on.json")["scene"], "Select_scene");
}

}  // namespace
}  // namespace pf::test

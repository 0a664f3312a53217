// The way through the game's screens by their buttons and by the back key, on the desktop with a
// mouse and on a phone with taps: main menu, Play, the lane choice, next, the players, the lane.
#include <gtest/gtest.h>

#include <string>

#include "menu_run.hpp"

namespace pf::test {
namespace {

// A press on a button as the platform's player makes it: a mouse click or a tap.
std::string press(const std::string& platform, const std::string& object) {
  if (platform == "desktop")
    return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 1\npointer up @" + object +
           "\nframes 2\n";
  return "touch begin 0 @" + object + "\nframes 1\ntouch end 0 @" + object + "\nframes 2\n";
}

TEST(MenuFlow, TheButtonsLeadFromTheMainMenuToTheLaneWithTwoPlayers) {
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string script = "frames 2\ndump menu.json\n" + press(platform, "btn_play") + "dump lanes.json\n" +
                               press(platform, "next") + "dump players.json\n" + press(platform, "two_players") +
                               "frames 2\ndump lane.json\n" + press(platform, "pause_btn") + "dump paused.json\n" +
                               press(platform, "pause_resume") + "dump resumed.json\n" + press(platform, "pause_btn") +
                               press(platform, "pause_main_menu") + "dump menu_again.json\n";
    ASSERT_EQ(run.run(script), 0) << run.errors;
    const auto menu = run.dump("menu.json");
    EXPECT_EQ(menu["scene"], "MAIN_menu");
    EXPECT_EQ(menu["build_index"], 0);
    EXPECT_EQ(menu["class_values"]["menubtns.is_child_window_show"], false);
    const auto lanes = run.dump("lanes.json");
    EXPECT_EQ(lanes["scene"], "Select_scene");
    EXPECT_EQ(lanes["loads"], nlohmann::json::array({"Select_scene"}));
    const auto players = run.dump("players.json");
    EXPECT_EQ(players["scene"], "Select_player_mode");
    EXPECT_GE(players["build_index"], 2);
    const auto lane = run.dump("lane.json");
    EXPECT_EQ(lane["scene"], "GamePlay");
    EXPECT_EQ(lane["build_index"], 1);
    EXPECT_EQ(lane["class_values"]["set_socre.play_status"], "Double_player");
    EXPECT_EQ(lane["settings"]["level"], 1);
    EXPECT_EQ(lane["time_scale"], 1);
    EXPECT_FALSE(active(lane, "UI/pause_window"));
    const auto paused = run.dump("paused.json");
    EXPECT_EQ(paused["time_scale"], 0);
    EXPECT_TRUE(active(paused, "UI/pause_window"));
    const auto resumed = run.dump("resumed.json");
    EXPECT_EQ(resumed["time_scale"], 1);
    EXPECT_FALSE(active(resumed, "UI/pause_window"));
    const auto again = run.dump("menu_again.json");
    EXPECT_EQ(again["scene"], "MAIN_menu");
    EXPECT_EQ(again["time_scale"], 1);
    EXPECT_EQ(again["loads"], nlohmann::json::array({"MAIN_menu"}));
  }
}

TEST(MenuFlow, OnePlayerLeadsToASinglePlayerGame) {
  MenuRun run("desktop");
  ASSERT_EQ(run.run("set class set_socre.play_status Double_player\nframes 1\n" + press("desktop", "one_player") +
                        "dump lane.json\n",
                    "Select_player_mode"),
            0)
      << run.errors;
  const auto lane = run.dump("lane.json");
  EXPECT_EQ(lane["scene"], "GamePlay");
  EXPECT_EQ(lane["class_values"]["set_socre.play_status"], "Single_player");
}

TEST(MenuFlow, TheBackKeyOnEachScreen) {
  struct Case {
    const char* scene;
    const char* platform;
    const char* goes_to;  // the scene after one press of the back key
  };
  const Case table[] = {
      {"MAIN_menu", "desktop", "MAIN_menu"},  // the quit panel instead of the menu
      {"MAIN_menu", "android", "MAIN_menu"},
      {"Select_scene", "desktop", "MAIN_menu"},
      {"Select_scene", "android", "MAIN_menu"},
      {"Select_player_mode", "desktop", "Select_scene"},
      {"Select_player_mode", "android", "Select_scene"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(std::string(c.scene) + " on " + c.platform);
    MenuRun run(c.platform);
    ASSERT_EQ(run.run("frames 2\ndump before.json\nkey down back\nkey up back\nframes 2\ndump after.json\n", c.scene), 0)
        << run.errors;
    const auto after = run.dump("after.json");
    EXPECT_EQ(after["scene"], c.goes_to);
    if (std::string(c.scene) == "MAIN_menu") {
      EXPECT_TRUE(active(after, "QuitPanel"));
      EXPECT_FALSE(active(after, "GameObject"));
      EXPECT_TRUE(after["loads"].empty());
    } else {
      EXPECT_EQ(after["loads"], nlohmann::json::array({c.goes_to}));
    }
  }
}

// A press of the back key goes one screen back however long it is held (a finger on a phone's
// back button stays down for many frames); the next press goes one more.
TEST(MenuFlow, EachHeldPressOfTheBackKeyGoesOneScreenBack) {
  struct Case {
    const char* platform;
    int held_frames;
  };
  const Case table[] = {{"desktop", 2}, {"desktop", 30}, {"android", 30}};
  for (const Case& c : table) {
    SCOPED_TRACE(std::string(c.platform) + ", held " + std::to_string(c.held_frames) + " frames");
    MenuRun run(c.platform);
    const std::string back = "key down back\nframes " + std::to_string(c.held_frames) + "\nkey up back\nframes 3\n";
    ASSERT_EQ(run.run("frames 2\ndump start.json\n" + back + "dump lanes.json\n" + back + "dump menu.json\n", "Select_player_mode"), 0)
        << run.errors;
    const auto lanes = run.dump("lanes.json");
    EXPECT_EQ(lanes["scene"], "Select_scene");
    EXPECT_EQ(lanes["loads"], nlohmann::json::array({"Select_scene"}));
    const auto menu = run.dump("menu.json");
    EXPECT_EQ(menu["scene"], "MAIN_menu");
    EXPECT_EQ(menu["loads"], nlohmann::json::array({"MAIN_menu"}));
    // The press that brought the menu up does not also ask to quit.
    EXPECT_FALSE(active(menu, "QuitPanel"));
    EXPECT_TRUE(active(menu, "GameObject"));
  }
}

TEST(MenuFlow, TheQuitPanelQuitsOrGoesBackToTheMenu) {
  {
    MenuRun run("desktop");
    ASSERT_EQ(run.run("frames 2\nkey down back\nkey up back\nframes 2\ndump open.json\n" + press("desktop", "quit_resume") +
                      "dump after.json\n"),
              0)
        << run.errors;
    const auto after = run.dump("after.json");
    EXPECT_EQ(after["loads"], nlohmann::json::array({"MAIN_menu"}));
    EXPECT_TRUE(active(after, "GameObject"));
    EXPECT_FALSE(active(after, "QuitPanel"));
  }
  for (const char* button : {"quit", "quit_yes"}) {
    SCOPED_TRACE(button);
    MenuRun run("android");
    const std::string open_panel = std::string(button) == "quit" ? "" : "key down back\nkey up back\nframes 2\n";
    // The run ends at the quit: nothing after it runs.
    ASSERT_EQ(run.run("frames 2\n" + open_panel + press("android", button) + "dump never.json\n"), 0) << run.errors;
    EXPECT_FALSE(run.dump("never.json").is_object());
  }
}

TEST(MenuFlow, PanelsOpenOverTheMenuAndStopItsHoverLooks) {
  struct Case {
    const char* button;
    const char* panel;
    const char* line;
  };
  const Case table[] = {{"scores", "ScorePanel", "Score"}, {"credits", "CreditPanel", "credit"}};
  for (const Case& c : table) {
    SCOPED_TRACE(c.button);
    MenuRun run("desktop");
    const std::string script = "set int bestscore 187\nframes 2\n" + press("desktop", c.button) +
                               "pointer move @btn_play\nframes 2\ndump open.json\n" +
                               press("desktop", std::string(c.panel) + "/" +
                                                    (std::string(c.panel) == "ScorePanel" ? "score_close" : "credit_close")) +
                               "pointer move @btn_play\nframes 2\ndump closed.json\n";
    ASSERT_EQ(run.run(script), 0) << run.errors;
    const auto open = run.dump("open.json");
    EXPECT_TRUE(active(open, c.panel));
    EXPECT_EQ(open["class_values"]["menubtns.is_child_window_show"], true);
    EXPECT_EQ(log_count(open, c.line), 1);
    EXPECT_EQ(image_of(open, "GameObject/btn_play"), "btn_text_play");  // no hover look under the panel
    if (std::string(c.panel) == "ScorePanel") {
      const auto* best = object_at(open, "ScorePanel/best_score");
      ASSERT_NE(best, nullptr);
      EXPECT_EQ((*best)["label"], "187");
    }
    const auto closed = run.dump("closed.json");
    EXPECT_FALSE(active(closed, c.panel));
    EXPECT_EQ(closed["class_values"]["menubtns.is_child_window_show"], false);
    EXPECT_EQ(image_of(closed, "GameObject/btn_play"), "btn_text_play_pressed");
  }
}

// The flag panel closed by its back arrow gives the menu back whole: the sound switch and the
// other panels' buttons answer again without the menu being loaded anew.
TEST(MenuFlow, TheMenuAnswersAgainAfterTheFlagPanelCloses) {
  MenuRun run("desktop");
  const std::string script = "frames 2\n" + press("desktop", "btn_team") + "dump open.json\n" +
                             press("desktop", "selectionmenu/back") + "wait 1.2\ndump closed.json\n" +
                             press("desktop", "btn_setting") + "dump sound.json\n" + press("desktop", "credits") +
                             "dump credits.json\n";
  ASSERT_EQ(run.run(script), 0) << run.errors;
  EXPECT_EQ(run.dump("open.json")["class_values"]["menubtns.is_child_window_show"], true);
  const auto closed = run.dump("closed.json");
  EXPECT_FALSE(active(closed, "selectionmenu"));
  EXPECT_EQ(closed["class_values"]["menubtns.is_child_window_show"], false);
  EXPECT_TRUE(closed["loads"].empty()) << "closed in place, not by loading the menu anew";
  EXPECT_EQ(run.dump("sound.json")["settings"]["sound"], 0) << "the sound switch answers";
  EXPECT_TRUE(active(run.dump("credits.json"), "CreditPanel"));
}

// The back key with a panel open closes that panel, as its own close button does (the x brings the
// menu up anew; the flag panel's back arrow closes it a second later), and asks nothing; only with
// nothing open does it ask whether to quit, and that question's buttons answer.
TEST(MenuFlow, TheBackKeyClosesAnOpenPanelBeforeItAsksToQuit) {
  struct Case {
    const char* button;  // opens the panel
    const char* panel;
    bool reloads;  // closed by bringing the menu up anew
  };
  const Case table[] = {
      {"scores", "ScorePanel", true},
      {"credits", "CreditPanel", true},
      {"btn_team", "selectionmenu", false},
  };
  // Held for a while, as a finger on a phone's back button is; then past the flag panel's second.
  const std::string back = "key down back\nframes 10\nkey up back\nwait 1.2\n";
  for (const std::string platform : {"desktop", "android"}) {
    for (const Case& c : table) {
      SCOPED_TRACE(platform + ", " + c.panel);
      MenuRun run(platform);
      const std::string script = "frames 2\n" + press(platform, c.button) + "dump open.json\n" + back +
                                 "dump closed.json\n" + back + "dump asked.json\n" + press(platform, "quit_resume") +
                                 "dump resumed.json\n";
      ASSERT_EQ(run.run(script), 0) << run.errors;
      ASSERT_TRUE(active(run.dump("open.json"), c.panel));
      const auto closed = run.dump("closed.json");
      EXPECT_FALSE(active(closed, c.panel));
      EXPECT_FALSE(active(closed, "QuitPanel"));
      EXPECT_TRUE(active(closed, "GameObject"));
      EXPECT_EQ(closed["loads"], c.reloads ? nlohmann::json::array({"MAIN_menu"}) : nlohmann::json::array());
      const auto asked = run.dump("asked.json");
      EXPECT_TRUE(active(asked, "QuitPanel"));
      EXPECT_FALSE(active(asked, c.panel));
      EXPECT_TRUE(asked["loads"].empty());
      const auto resumed = run.dump("resumed.json");
      EXPECT_EQ(resumed["loads"], nlohmann::json::array({"MAIN_menu"}));
      EXPECT_FALSE(active(resumed, "QuitPanel"));
      EXPECT_TRUE(active(resumed, "GameObject"));
    }
  }
}

// The back key on the quit question answers it as Resume does, as a phone's back key dismisses a
// question; a second press asks again.
TEST(MenuFlow, TheBackKeyOnTheQuitQuestionResumes) {
  const std::string back = "key down back\nframes 10\nkey up back\nwait 1.2\n";
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    ASSERT_EQ(run.run("frames 2\n" + back + "dump asked.json\n" + back + "dump answered.json\n" + back +
                      "dump asked_again.json\n"),
              0)
        << run.errors;
    EXPECT_TRUE(active(run.dump("asked.json"), "QuitPanel"));
    const auto answered = run.dump("answered.json");
    EXPECT_FALSE(active(answered, "QuitPanel"));
    EXPECT_TRUE(active(answered, "GameObject"));
    EXPECT_EQ(answered["loads"], nlohmann::json::array({"MAIN_menu"})) << "Resume brings the menu up anew";
    EXPECT_TRUE(active(run.dump("asked_again.json"), "QuitPanel"));
  }
}

TEST(MenuFlow, MoreGamesOpensNoEmptyAddress) {
  MenuRun run("desktop");
  ASSERT_EQ(run.run("frames 2\n" + press("desktop", "more_games") + "dump after.json\n"), 0) << run.errors;
  const auto after = run.dump("after.json");
  EXPECT_TRUE(after["urls"].empty());
  EXPECT_EQ(log_count(after, "no web address to open"), 1);
  EXPECT_EQ(after["scene"], "MAIN_menu");
}

}  // namespace
}  // namespace pf::test

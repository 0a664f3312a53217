// The team-flag panel of the main menu: opened by the team button, its four arrows step the two
// flags by the skip rule (stored at the press, shown when the flag has flipped out), and its back
// and play buttons close it or load the lane one second after the press.
#include <gtest/gtest.h>

#include <string>

#include "menu_run.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

// A press as the platform's player makes it: a mouse click or a tap.
std::string press(const std::string& platform, const std::string& object) {
  if (platform == "desktop")
    return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 1\npointer up @" + object +
           "\nframes 1\n";
  return "touch begin 0 @" + object + "\nframes 1\ntouch end 0 @" + object + "\nframes 1\n";
}

const std::string kOpen = "frames 2\n";
std::string open_panel(const std::string& platform) { return kOpen + press(platform, "btn_team") + "frames 2\n"; }

TEST(FlagPanel, TheTeamButtonOpensItAndAFirstRunStoresFlags0And1) {
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    ASSERT_EQ(run.run("frames 2\ndump menu.json\n" + open_panel(platform).substr(kOpen.size()) + "dump open.json\n"), 0)
        << run.errors;
    const json menu = run.dump("menu.json");
    EXPECT_FALSE(active(menu, "selectionmenu"));
    EXPECT_FALSE(menu["settings"].contains("playerteam"));
    const json open = run.dump("open.json");
    EXPECT_TRUE(active(open, "selectionmenu"));
    EXPECT_EQ(open["settings"]["playerteam"], 0);
    EXPECT_EQ(open["settings"]["oppentsteam"], 1);
    EXPECT_EQ(image_of(open, "selectionmenu/player"), "flag_0");
    EXPECT_EQ(image_of(open, "selectionmenu/opponent"), "flag_1");
    EXPECT_EQ(open["class_values"]["menubtns.is_child_window_show"], true);
  }
}

TEST(FlagPanel, AnArrowStoresAtThePressAndShowsTheNewFlagOnceItHasFlippedOut) {
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    // Player up from 0 jumps the opponent's 1; a second press while the flag flips is ignored.
    const std::string script = open_panel(platform) + press(platform, "selectionmenu/player_up") + "dump pressed.json\n" +
                               press(platform, "selectionmenu/player_up") + "dump again.json\n" +
                               "wait 0.6\ndump shown.json\n" + press(platform, "selectionmenu/opponent_up") +
                               "wait 0.6\ndump opponent.json\n";
    ASSERT_EQ(run.run(script), 0) << run.errors;
    const json pressed = run.dump("pressed.json");
    EXPECT_EQ(pressed["settings"]["playerteam"], 2);
    EXPECT_EQ(pressed["class_values"]["selection arrows.p_flage_no"], 2);
    EXPECT_EQ(image_of(pressed, "selectionmenu/player"), "flag_0") << "the picture changes only once it has flipped out";
    EXPECT_EQ(log_count(pressed, "up"), 1);
    const json again = run.dump("again.json");
    EXPECT_EQ(again["settings"]["playerteam"], 2);
    const json shown = run.dump("shown.json");
    EXPECT_EQ(image_of(shown, "selectionmenu/player"), "flag_2");
    // Opponent up from 1: the player now holds 2, so it jumps to 3.
    const json opponent = run.dump("opponent.json");
    EXPECT_EQ(opponent["settings"]["oppentsteam"], 3);
    EXPECT_EQ(image_of(opponent, "selectionmenu/opponent"), "flag_3");
  }
}

TEST(FlagPanel, ARefusedStepChangesNothing) {
  MenuRun run;
  // Player 0 down: nowhere to go. Opponent 1 down: the player's 0 is in the way and -1 is no flag.
  const std::string script = open_panel("desktop") + press("desktop", "selectionmenu/player_down") +
                             press("desktop", "selectionmenu/opponent_down") + "wait 0.6\ndump d.json\n";
  ASSERT_EQ(run.run(script), 0) << run.errors;
  const json d = run.dump("d.json");
  EXPECT_EQ(d["settings"]["playerteam"], 0);
  EXPECT_EQ(d["settings"]["oppentsteam"], 1);
  EXPECT_EQ(image_of(d, "selectionmenu/player"), "flag_0");
  EXPECT_EQ(image_of(d, "selectionmenu/opponent"), "flag_1");
  EXPECT_EQ(log_count(d, "up"), 0);
}

TEST(FlagPanel, BackClosesItOneSecondAfterThePress) {
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string script =
        open_panel(platform) + press(platform, "selectionmenu/back") + "wait 0.5\ndump waiting.json\nwait 0.6\ndump closed.json\n";
    ASSERT_EQ(run.run(script), 0) << run.errors;
    EXPECT_TRUE(active(run.dump("waiting.json"), "selectionmenu"));
    const json closed = run.dump("closed.json");
    EXPECT_FALSE(active(closed, "selectionmenu"));
    EXPECT_EQ(closed["scene"], "MAIN_menu");
  }
}

TEST(FlagPanel, PlayLoadsTheLaneOneSecondAfterThePressWithTheChosenFlagBesideP1) {
  for (const std::string platform : {"desktop", "android"}) {
    SCOPED_TRACE(platform);
    MenuRun run(platform);
    const std::string script = open_panel(platform) + press(platform, "selectionmenu/player_up") +
                               press(platform, "selectionmenu/play") + "wait 0.5\ndump waiting.json\nwait 0.6\nframes 2\n" +
                               "dump lane.json\n";
    ASSERT_EQ(run.run(script), 0) << run.errors;
    const json waiting = run.dump("waiting.json");
    EXPECT_EQ(waiting["scene"], "MAIN_menu");
    EXPECT_FALSE(active(waiting, "Loading"));
    const json lane = run.dump("lane.json");
    EXPECT_EQ(lane["scene"], "GamePlay");
    EXPECT_EQ(lane["loads"], json::array({"GamePlay"})) << "one load, however many clicks the press made";
    EXPECT_EQ(image_of(lane, "UI/turn_flag"), "flag_2");
  }
}

}  // namespace
}  // namespace pf::test

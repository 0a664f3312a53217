// The pause window on the lane and the way off the lane: the back key pauses, Resume plays on,
// Next round and Main menu leave at normal speed, and a finished game can be played again or left.
#include <gtest/gtest.h>

#include <string>

#include "lane_script.hpp"
#include "menu_run.hpp"

namespace pf::test {
namespace {

// Drives the pause and game-over windows by text scripts: each case builds a script of key,
// pointer or touch steps with dump lines between them, runs it in its own MenuRun from the
// GamePlay scene, then reads the dumps back by file name. The run's exit status is asserted first,
// so no dump is read after a failed run. A stopped game shows as time_scale 0 and a running one as
// 1, checked together with which window is active or which scenes were loaded.
constexpr const char* kWindow = "UI/pause_window";

// Move, press and release are a frame apart, and two more frames pass after the release, so a dump
// placed right after a click sees its result.
std::string click(const std::string& object) {
  return "pointer move @" + object + "\nframes 1\npointer down @" + object + "\nframes 1\npointer up @" + object +
         "\nframes 2\n";
}
// Press and release come with no frame between them; the two frames follow the release.
const std::string kBack = "key down back\nkey up back\nframes 2\n";

TEST(PauseWindow, TheBackKeyPausesAndPausesAgainAndResumeEndsIt) {
  MenuRun run("desktop");
  // The second back key arrives while the window is already up. It must not act as a toggle, so
  // again.json has to pass the same checks as paused.json.
  const std::string script = "frames 5\n" + kBack + "dump paused.json\n" + kBack + "dump again.json\n" +
                             click("pause_resume") + "dump resumed.json\n";
  ASSERT_EQ(run.run(script, "GamePlay"), 0) << run.errors;
  for (const char* name : {"paused.json", "again.json"}) {
    SCOPED_TRACE(name);
    const auto d = run.dump(name);
    EXPECT_EQ(d["time_scale"], 0);
    EXPECT_TRUE(active(d, kWindow));
  }
  const auto resumed = run.dump("resumed.json");
  EXPECT_EQ(resumed["time_scale"], 1);
  EXPECT_FALSE(active(resumed, kWindow));
  EXPECT_EQ(resumed["scene"], "GamePlay");
}

// Paused, nothing moves: a ball held up in the air stays there until play resumes.
TEST(PauseWindow, PausingHoldsTheLaneStill) {
  MenuRun run("desktop");
  // The ball is lifted to height 30 only once the game is paused. After the wait it must still be
  // within 0.001 of 30, while half a second after Resume it must be below 25.
  const std::string script = "frames 5\n" + click("pause_btn") + "move bowlingBall 0.18 30 100\nwait 1\ndump held.json\n" +
                             click("pause_resume") + "wait 0.5\ndump falling.json\n";
  ASSERT_EQ(run.run(script, "GamePlay"), 0) << run.errors;
  const auto height = [](const nlohmann::json& d) {
    const auto* ball = object_at(d, "bowlingBall");
    return ball ? (*ball)["position"][1].get<double>() : -1.0;
  };
  const auto held = run.dump("held.json");
  EXPECT_EQ(held["time_scale"], 0);
  EXPECT_NEAR(height(held), 30.0, 1e-3);
  EXPECT_LT(height(run.dump("falling.json")), 25.0);
}

TEST(PauseWindow, ItsButtonsLeaveAtNormalSpeed) {
  struct Case {
    const char* button;
    const char* goes_to;
  };
  const Case table[] = {{"pause_next_round", "GamePlay"}, {"pause_main_menu", "MAIN_menu"}};
  for (const Case& c : table) {
    for (const std::string platform : {"desktop", "android"}) {
      SCOPED_TRACE(std::string(c.button) + " on " + platform);
      MenuRun run(platform);
      // The phone case uses one finger, id 0, in place of the pointer, so both kinds of input
      // reach each button.
      const std::string tap = platform == "desktop" ? click(c.button)
                                                    : "touch begin 0 @" + std::string(c.button) + "\nframes 1\ntouch end 0 @" +
                                                          c.button + "\nframes 2\n";
      ASSERT_EQ(run.run("frames 5\n" + kBack + "dump paused.json\n" + tap + "dump after.json\n", "GamePlay"), 0)
          << run.errors;
      const auto after = run.dump("after.json");
      // The list must hold exactly one load. For the next round the scene's name is GamePlay
      // before and after, so only this entry shows that it was loaded anew.
      EXPECT_EQ(after["loads"], nlohmann::json::array({c.goes_to}));
      EXPECT_EQ(after["time_scale"], 1);
      EXPECT_FALSE(active(after, kWindow));
    }
  }
}

TEST(PauseWindow, AFinishedGameIsPlayedAgainOrLeftFromItsWindow) {
  struct Case {
    bool two_players;
    const char* button;
    const char* goes_to;
  };
  const Case table[] = {{false, "single_again", "GamePlay"},
                        {false, "single_main_menu", "MAIN_menu"},
                        {true, "double_again", "GamePlay"},
                        {true, "double_main_menu", "MAIN_menu"}};
  for (const Case& c : table) {
    SCOPED_TRACE(c.button);
    LaneScript s;
    if (c.two_players) {
      s.frame_pause = 1.2;
      // Set before any frame is bowled. Two players need 20 frames to finish, ten each, against 10
      // for one.
      s.line("set class set_socre.play_status Double_player");
      s.frames(20, 1, 0);
    } else {
      s.frames(10, 1, 0);
    }
    s.dump("over.json").line(click(c.button)).dump("after.json");
    MenuRun run("desktop");
    ASSERT_EQ(run.run(s.text(), "GamePlay"), 0) << run.errors;
    const auto over = run.dump("over.json");
    EXPECT_EQ(over["time_scale"], 0);
    EXPECT_TRUE(active(over, c.two_players ? "UI/window_gameover_double_player" : "UI/window_gameover_single_player"));
    const auto after = run.dump("after.json");
    EXPECT_EQ(after["loads"], nlohmann::json::array({c.goes_to}));
    EXPECT_EQ(after["time_scale"], 1);
    // Playing again returns to the lane that owns these windows, so neither may still be showing
    // there.
    if (std::string(c.goes_to) == "GamePlay") {
      EXPECT_FALSE(active(after, "UI/window_gameover_single_player"));
      EXPECT_FALSE(active(after, "UI/window_gameover_double_player"));
    }
  }
}

}  // namespace
}  // namespace pf::test

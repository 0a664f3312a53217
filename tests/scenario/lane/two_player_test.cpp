// Two players on the real lane: the turn passes one second after a complete frame, with its label,
// its banner and the other player's card; the game ends after player 2's tenth frame.
#include <gtest/gtest.h>

#include <string>

#include "lane_run.hpp"
#include "lane_script.hpp"

namespace pf::test {
namespace {

using Boxes = std::array<std::string, 3>;

TEST(LaneTwoPlayers, TheTurnPassesOneSecondAfterAFrameAndTheGameEndsAfterPlayer2sTenth) {
  LaneScript s;
  s.frame_pause = 1.2;
  s.line("set class set_socre.play_status Double_player");
  // Player 1, frame 1: 3 and 4. The turn passes one second after the second ball.
  s.ball(3).ball(4).dump("p1_done.json").wait(0.8).dump("p1_still.json").wait(0.3).dump("p2_turn.json");
  // Player 2, frame 1: 5 and 3.
  s.ball(5).ball(3).wait(1.2).dump("p1_turn.json");
  // Player 1 strikes in frame 2: after the turn passes the total shown is still the striker's,
  // until player 2's first ball.
  s.ball(10).dump("strike.json").wait(1.2).dump("after_strike.json");
  s.ball(4).dump("p2_first_ball.json").ball(0).wait(1.2).dump("p1_frame_3.json");
  // Frames 3 to 9 for both, then player 1's tenth: the game goes on until player 2's tenth.
  s.frame(2, 3);
  s.frames(1, 0, 1);
  for (int f = 4; f <= 9; ++f) s.frame(1, 0).frame(0, 1);
  s.frame(1, 0).dump("p1_tenth.json");
  s.ball(0).ball(1).dump("p2_tenth_second_ball.json").wait(1.2).dump("end.json");
  LaneRun run;
  ASSERT_EQ(run.run(s.text()).status, 0) << run.errors;

  const LaneDump p1_done = run.dump("p1_done.json");
  const LaneDump p1_still = run.dump("p1_still.json");
  for (const LaneDump* d : {&p1_done, &p1_still}) {
    EXPECT_EQ(d->label("UI/text_User_"), "P1");
    EXPECT_FALSE(d->active("UI/banner_p2"));
    EXPECT_EQ(d->frame(1), (Boxes{"3", "4", "7"}));
    EXPECT_EQ(d->label("UI/text_total_"), "7");
  }
  const LaneDump p2_turn = run.dump("p2_turn.json");
  EXPECT_EQ(p2_turn.label("UI/text_User_"), "P2");
  EXPECT_TRUE(p2_turn.active("UI/banner_p2"));
  EXPECT_EQ(p2_turn.frame(1), (Boxes{"", "", ""}));  // player 2's card
  EXPECT_EQ(p2_turn.label("UI/text_total_"), "0");

  const LaneDump p1_turn = run.dump("p1_turn.json");
  EXPECT_EQ(p1_turn.label("UI/text_User_"), "P1");
  EXPECT_TRUE(p1_turn.active("UI/banner_p1"));
  EXPECT_EQ(p1_turn.frame(1), (Boxes{"3", "4", "7"}));
  EXPECT_EQ(p1_turn.frame(2), (Boxes{"", "", ""}));
  EXPECT_EQ(p1_turn.label("UI/text_total_"), "7");

  const LaneDump strike = run.dump("strike.json");
  EXPECT_EQ(strike.label("UI/text_User_"), "P1");
  EXPECT_EQ(strike.frame(2), (Boxes{"X", " ", ""}));
  const LaneDump after_strike = run.dump("after_strike.json");
  EXPECT_EQ(after_strike.label("UI/text_User_"), "P2");
  EXPECT_TRUE(after_strike.active("UI/banner_p2"));
  EXPECT_EQ(after_strike.frame(1), (Boxes{"5", "3", "8"}));
  EXPECT_EQ(after_strike.frame(2), (Boxes{"", "", ""}));
  EXPECT_EQ(after_strike.label("UI/text_total_"), "7");     // still player 1's
  EXPECT_EQ(after_strike.count_named("Bowling_Pin_"), 10);  // a fresh rack for player 2
  const LaneDump p2_first = run.dump("p2_first_ball.json");
  EXPECT_EQ(p2_first.label("UI/text_total_"), "8");
  EXPECT_EQ(p2_first.frame(2), (Boxes{"4", "", ""}));
  const LaneDump p1_frame_3 = run.dump("p1_frame_3.json");
  EXPECT_EQ(p1_frame_3.label("UI/text_User_"), "P1");
  EXPECT_EQ(p1_frame_3.frame(2), (Boxes{"X", " ", ""}));

  // Player 1: 7, X (10 + 2 + 3), 5, then seven frames of 1: 34. Player 2: 8, 4, then eight of 1: 20.
  const LaneDump p1_tenth = run.dump("p1_tenth.json");
  EXPECT_FALSE(p1_tenth.active("UI/window_gameover_double_player"));
  EXPECT_EQ(p1_tenth.time_scale(), 1.0f);
  const LaneDump last_ball = run.dump("p2_tenth_second_ball.json");
  EXPECT_FALSE(last_ball.active("UI/window_gameover_double_player"));
  EXPECT_EQ(last_ball.frame(10), (Boxes{"0", "1", "20"}));
  const LaneDump end = run.dump("end.json");
  EXPECT_TRUE(end.active("UI/window_gameover_double_player"));
  EXPECT_FALSE(end.active("UI/window_gameover_single_player"));
  EXPECT_FALSE(end.active("UI/pause_btn"));
  EXPECT_EQ(end.label("UI/window_gameover_double_player/text_double_player_p1score"), "34");
  EXPECT_EQ(end.label("UI/window_gameover_double_player/text_double_player_p2score"), "20");
  EXPECT_EQ(end.time_scale(), 0.0f);
  EXPECT_TRUE(end.setting("bestscore").is_null());
}

}  // namespace
}  // namespace pf::test

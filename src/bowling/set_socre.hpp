#pragma once
// The lane's score keeper, on the trigger volume "Cube" over the standing pins: the rack, pin-fall
// counting with its banners and sounds, the scorecard, the frame scoring of one player and the
// turn sequence of two.

#include <array>
#include <cstdint>
#include <string>

#include "bowling/frame_scoring.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_label.hpp"
#include "state/match_enums.hpp"

namespace pf {

class set_socre : public Component {
 public:
  static void describe(Describer<set_socre>& d);

  using Frames = std::array<int32_t, 10>;
  using Label = ComponentRef<ScreenLabel>;
  static constexpr Frames kNotBowled{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  std::array<ObjectRef, 10> gui_bottle;       // pin icons; element i stands for pin i+1
  std::array<bool, 10> is_collide_with_ground{};  // element i: pin i+1 of this rack has fallen
  int32_t no = 0;                             // scratch index of the redraw and removal loops
  TemplateRef Pins;                           // the rack template: one rack of ten pins
  ObjectRef pause_btn;                        // the pause button of play; hidden when a game ends
  ObjectRef p1;                               // player 1's turn banner
  ObjectRef p2;                               // player 2's turn banner
  int32_t how_pins_fall = 0;                  // pins down in the current frame, across both balls
  ObjectRef spare;                            // spare banner
  ObjectRef strike;                           // strike banner
  ObjectRef turkey;                           // turkey banner
  int32_t strike_no1 = 0;                     // player 1's run of strikes
  int32_t strike_no2 = 0;                     // player 2's run of strikes
  bool is_can_fall = false;                   // the first-fall sound has played since the last redraw
  SoundRef sound_pin_fall;                    // the first-fall sound
  Frames p1_r_1 = kNotBowled, p1_r_2 = kNotBowled, p1_r_t = kNotBowled;  // player 1's record
  Frames p2_r_1 = kNotBowled, p2_r_2 = kNotBowled, p2_r_t = kNotBowled;  // player 2's record
  std::array<Label, 10> text_score_r_1;       // first-ball box of each frame
  std::array<Label, 10> text_score_r_2;       // second-ball box of each frame
  std::array<Label, 10> text_score_r_t;       // running-total box of each frame
  int32_t Rounds_p1 = 0;                      // player 1's current frame, 0..9; 10 when done
  int32_t Rounds_p2 = 0;                      // player 2's current frame
  state::User user_type = state::User::first_user;  // whose turn (two players)
  bool is_strike_p1 = false, is_spare_p1 = false;   // player 1's pending bonus marks
  bool is_strike_p2 = false, is_spare_p2 = false;   // player 2's pending bonus marks
  int32_t total_scores_p1 = 0;                // player 1's running total
  int32_t total_scores_p2 = 0;                // player 2's running total
  ObjectRef window_gameover_single_player;    // the single-player game-over window
  ObjectRef window_gameover_double_player;    // the two-player game-over window
  Label text_single_player_uscore;            // single-player window: the game's total
  Label text_single_player_bscore;            // single-player window: the best score
  Label text_double_player_p1score;           // two-player window: player 1's total
  Label text_double_player_p2score;           // two-player window: player 2's total
  Label text_total_;                          // the running total shown during play
  Label text_User_;                           // whose turn: "P1" or "P2"
  SoundRef audio_spare;                       // spare sound
  SoundRef audio_strike;                      // strike sound (also for a turkey)
  SoundRef audio_gameover;                    // game-over sound
  bool is_first_round_p1 = true;              // the next ball scored is the first of a frame

  void on_create() override;
  void on_start() override;
  void on_trigger_exit(Component& collider) override;

  // The end of a ball (the message "destroy_pin"): removes the fallen pins or renews the rack, then scores.
  void destroy_pin();
  // Renews the rack: a fresh instance of Pins, all flags clear, all icons lit.
  void resetbottles();
  // Scores the ball just ended for one player or hands it to the turn sequence.
  void set_scores();
  // Scores one ball of a single-player game.
  void sinple_player_();
  // Scores one ball of a two-player game through the current player's sequence.
  void double_player_();
  // Player 1's (or 2's) ball and the turn change that may follow it, one second after a complete frame.
  Sequence double_player_first_user();
  Sequence double_player_seconds_user();
  // Redraws the scorecard from player 1's (or 2's) record.
  void Show_score_player_1();
  void Show_score_player_2();

 private:
  bowling::PlayerRecord record(int player);
  bowling::BallState ball_state() { return bowling::BallState{how_pins_fall, is_first_round_p1}; }
  Sequence player_turn(int player);
  void show_card(const Frames& r1, const Frames& r2, const Frames& rt);
  void show_card_of(int player) { player == 1 ? Show_score_player_1() : Show_score_player_2(); }
  void pass_turn_to(int player);
  void end_single_player_game();
  void end_double_player_game();
  void clear_pending_marks();
  void build_rack();
  void play_sound(const SoundRef& clip);
  static void set_label(Label& label, const std::string& text);
  static void set_active(ObjectRef& object, bool active);
};

}  // namespace pf

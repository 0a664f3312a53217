// The score keeper.
//   1. fields and set-up       2. pin-fall counting and the end of a ball
//   3. the scorecard           4. one player            5. two players
#include "bowling/set_socre.hpp"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_form.hpp"
#include "state/class_values.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

// ---- 1. fields and set-up -------------------------------------------------------------------

void set_socre::describe(Describer<set_socre>& d) {
  d.field("gui_bottle", &set_socre::gui_bottle)
      .field("is_collide_with_ground", &set_socre::is_collide_with_ground)
      .field("no", &set_socre::no)
      .field("Pins", &set_socre::Pins)
      .field("pause_btn", &set_socre::pause_btn)
      .field("p1", &set_socre::p1)
      .field("p2", &set_socre::p2)
      .field("how_pins_fall", &set_socre::how_pins_fall)
      .field("spare", &set_socre::spare)
      .field("strike", &set_socre::strike)
      .field("turkey", &set_socre::turkey)
      .field("strike_no1", &set_socre::strike_no1)
      .field("strike_no2", &set_socre::strike_no2)
      .field("is_can_fall", &set_socre::is_can_fall)
      .field("sound_pin_fall", &set_socre::sound_pin_fall)
      .field("p1_r_1", &set_socre::p1_r_1)
      .field("p1_r_2", &set_socre::p1_r_2)
      .field("p1_r_t", &set_socre::p1_r_t)
      .field("p2_r_1", &set_socre::p2_r_1)
      .field("p2_r_2", &set_socre::p2_r_2)
      .field("p2_r_t", &set_socre::p2_r_t)
      .field("text_score_r_1", &set_socre::text_score_r_1)
      .field("text_score_r_2", &set_socre::text_score_r_2)
      .field("text_score_r_t", &set_socre::text_score_r_t)
      .field("Rounds_p1", &set_socre::Rounds_p1)
      .field("Rounds_p2", &set_socre::Rounds_p2)
      .field("user_type", &set_socre::user_type)
      .field("is_strike_p1", &set_socre::is_strike_p1)
      .field("is_spare_p1", &set_socre::is_spare_p1)
      .field("is_strike_p2", &set_socre::is_strike_p2)
      .field("is_spare_p2", &set_socre::is_spare_p2)
      .field("total_scores_p1", &set_socre::total_scores_p1)
      .field("total_scores_p2", &set_socre::total_scores_p2)
      .field("window_gameover_single_player", &set_socre::window_gameover_single_player)
      .field("window_gameover_double_player", &set_socre::window_gameover_double_player)
      .field("text_single_player_uscore", &set_socre::text_single_player_uscore)
      .field("text_single_player_bscore", &set_socre::text_single_player_bscore)
      .field("text_double_player_p1score", &set_socre::text_double_player_p1score)
      .field("text_double_player_p2score", &set_socre::text_double_player_p2score)
      .field("text_total_", &set_socre::text_total_)
      .field("text_User_", &set_socre::text_User_)
      .field("audio_spare", &set_socre::audio_spare)
      .field("audio_strike", &set_socre::audio_strike)
      .field("audio_gameover", &set_socre::audio_gameover)
      .field("is_first_round_p1", &set_socre::is_first_round_p1);
  // destroy_pin is the whole end of a ball and calls set_scores itself. Running set_scores again
  // for the same ball would score it twice: after a first ball of 7 the count still stands at 7,
  // so the repeat would enter a second ball of 7 - 7 = 0.
  d.op("destroy_pin", &set_socre::destroy_pin)
      .op("resetbottles", &set_socre::resetbottles)
      .op("set_scores", &set_socre::set_scores)
      .op("sinple_player_", &set_socre::sinple_player_)
      .op("double_player_", &set_socre::double_player_)
      .op("double_player_first_user", &set_socre::double_player_first_user)
      .op("double_player_seconds_user", &set_socre::double_player_seconds_user)
      .op("Show_score_player_1", &set_socre::Show_score_player_1)
      .op("Show_score_player_2", &set_socre::Show_score_player_2);
}

void set_socre::on_create() {
  // A match starts empty whatever the file held.
  p1_r_1 = p1_r_2 = p1_r_t = kNotBowled;
  p2_r_1 = p2_r_2 = p2_r_t = kNotBowled;
  is_collide_with_ground.fill(false);
  // Despite its name this flag marks the ball, not the round or the player: true means the next
  // ball is the first of its frame, and both players' turns read it.
  is_first_round_p1 = true;
  user_type = state::User::first_user;
}

void set_socre::on_start() {
  build_rack();
  for (size_t i = 0; i < 10; ++i) {
    is_collide_with_ground[i] = false;
    set_active(gui_bottle[i], true);
  }
  Show_score_player_1();
}

bowling::PlayerRecord set_socre::record(int player) {
  // The values follow the declaration order of PlayerRecord. Neighbours share types, so swapping,
  // say, the strike and spare flags would still compile and pay the wrong bonus.
  if (player == 1)
    return bowling::PlayerRecord{p1_r_1, p1_r_2, p1_r_t, total_scores_p1, Rounds_p1, is_strike_p1, is_spare_p1};
  return bowling::PlayerRecord{p2_r_1, p2_r_2, p2_r_t, total_scores_p2, Rounds_p2, is_strike_p2, is_spare_p2};
}

void set_socre::build_rack() {
  if (Pins.empty()) {
    spdlog::error("set_socre on \"{}\": no rack template", object().path());
    return;
  }
  // The rack is renamed because resetbottles finds it by the name Pins; otherwise the old rack
  // would stay on the lane.
  if (Object* rack = engine().instantiate(Pins.name, Vec3(0), object().rotation())) rack->set_name("Pins");
}

void set_socre::play_sound(const SoundRef& clip) {
  if (!state::sound_on(*this)) return;
  if (auto* source = object().get_component<AudioSource>()) source->play_one_shot(clip);
}

void set_socre::set_label(Label& label, const std::string& text) {
  label.use([&](ScreenLabel& l) { l.set_text(text); });
}

void set_socre::set_active(ObjectRef& o, bool active) {
  o.use([&](Object& p) { p.set_active(active); });
}

// ---- 2. pin-fall counting and the end of a ball ---------------------------------------------

void set_socre::on_trigger_exit(Component& collider) {
  const std::string& name = collider.object().name();
  for (size_t i = 0; i < 10; ++i) {
    // Colliders are numbered from 1 and the arrays from 0, so Cylinder_10 sets flag 9. A set flag
    // skips the pin, so one that leaves the trigger twice counts once until the flags are cleared.
    if (is_collide_with_ground[i] || name != "Cylinder_" + std::to_string(i + 1)) continue;
    is_collide_with_ground[i] = true;
    set_active(gui_bottle[i], false);
    how_pins_fall += 1;
    // The count runs across both balls of a frame: 7 and then 3 reaches 10 with is_first_round_p1
    // false, which is a spare, while 10 on the first ball is a strike.
    if (how_pins_fall == 10) {
      if (is_first_round_p1) {
        // The run counters hold strikes scored before this ball, so strike_no1 at 2 means a
        // one-player game has just seen its third strike in a row.
        set_active(strike_no1 >= 2 || strike_no2 >= 2 ? turkey : strike, true);
        play_sound(audio_strike);
      } else {
        set_active(spare, true);
        play_sound(audio_spare);
      }
    }
  }
  // The flag stays set until show_card clears it at the next drawing of the card, so later pins of
  // the same throw add no further fall sound.
  if (!is_can_fall) {
    is_can_fall = true;
    play_sound(sound_pin_fall);
  }
}

// Ends a ball, pins first and score second. The order matters because scoring can flip
// is_first_round_p1, which decides here whether the fallen pins are removed or the whole rack is
// renewed. resetbottles leaves how_pins_fall alone, so the second ball's count is still there to
// score.
void set_socre::destroy_pin() {
  if (is_first_round_p1) {
    // The fallen pins leave the lane; their flags stay set so they are not counted again.
    for (no = 0; no < 10; ++no) {
      const auto i = static_cast<size_t>(no);
      if (!is_collide_with_ground[i]) continue;
      const std::string pin = "Bowling_Pin_" + std::to_string(no + 1);
      if (ObjectRef p = find(pin))
        scene().destroy(*p.get());
      else
        spdlog::warn("set_socre: fallen pin \"{}\" is not in the scene", pin);
      set_active(gui_bottle[i], false);
    }
  } else {
    resetbottles();
  }
  set_scores();
}

void set_socre::resetbottles() {
  // The old rack is looked up before the new one is built: both bear the name Pins, so a later
  // search could return the new rack and destroy that.
  find("Pins").use([&](Object& rack) { scene().destroy(rack); });
  build_rack();
  for (size_t i = 0; i < 10; ++i) {
    is_collide_with_ground[i] = false;
    set_active(gui_bottle[i], true);
  }
}

// ---- 3. the scorecard -----------------------------------------------------------------------

void set_socre::show_card(const Frames& r1, const Frames& r2, const Frames& rt) {
  is_can_fall = false;
  auto digits = [](int32_t v) { return v == -1 ? std::string() : std::to_string(v); };
  for (no = 0; no < 10; ++no) {
    const auto f = static_cast<size_t>(no);
    // The strike test comes first because a strike's second entry stays -1: 10 + -1 is 9, which
    // would reach the last case and print 10. A frame of 7 and 3 sums to 10 and shows 7 and /; 7
    // with the second ball still to come sums to 6 and shows 7 and a blank.
    if (r1[f] == 10) {
      set_label(text_score_r_1[f], "X");
      set_label(text_score_r_2[f], " ");
    } else if (r1[f] + r2[f] == 10) {
      set_label(text_score_r_1[f], digits(r1[f]));
      set_label(text_score_r_2[f], "/");
    } else {
      set_label(text_score_r_1[f], digits(r1[f]));
      set_label(text_score_r_2[f], digits(r2[f]));
    }
    set_label(text_score_r_t[f], digits(rt[f]));
  }
}

void set_socre::Show_score_player_1() { show_card(p1_r_1, p1_r_2, p1_r_t); }
void set_socre::Show_score_player_2() { show_card(p2_r_1, p2_r_2, p2_r_t); }

// ---- 4. one player --------------------------------------------------------------------------

void set_socre::set_scores() {
  if (state::set_socre::play_status == state::Status::Double_player) {
    double_player_();
    log("doubleplayer = ");
  } else if (state::set_socre::play_status == state::Status::Single_player) {
    sinple_player_();
    log("singleplayer = ");
  }
}

void set_socre::clear_pending_marks() { is_strike_p1 = is_spare_p1 = is_strike_p2 = is_spare_p2 = false; }

void set_socre::sinple_player_() {
  // Ten frames fill the record; a ball that arrives after them (only a script can send one, since
  // play freezes at the game end) is not scored rather than written past the record.
  if (Rounds_p1 >= 10) {
    spdlog::warn("set_socre: a ball after the tenth frame is not scored");
    return;
  }
  // rec refers to the fields themselves, so the labels below show the new total: with a spare
  // waiting at total 20, a first ball of 5 adds 5 + 10 and the label reads 35.
  bowling::PlayerRecord rec = record(1);
  bowling::BallState ball = ball_state();
  if (is_first_round_p1) {
    log("first_player_Rounds_p1start = " + text_of(Rounds_p1));
    // A first ball of 7 returns false and leaves the pin count standing, because the second ball
    // is worked out as the new count minus 7. A strike closes the frame with no second ball, so
    // the rack has to be renewed here rather than in destroy_pin.
    if (bowling::score_first_ball(rec, ball)) {
      is_first_round_p1 = true;
      resetbottles();
      strike_no1 += 1;
    }
    set_label(text_total_, std::to_string(total_scores_p1));
    log("first_player_Rounds_p1end = " + text_of(Rounds_p1));
  } else {
    strike_no1 = 0;
    // The log text says second_player, but this branch is the second ball of the same player.
    log("second_player_Rounds_p1start = " + text_of(Rounds_p1));
    bowling::score_second_ball(rec, ball);
    set_label(text_total_, std::to_string(total_scores_p1));
    log("second_player_Rounds_p1end = " + text_of(Rounds_p1));
  }
  // Tested after scoring, so the tenth frame's last ball is already in the total that is shown and
  // stored.
  if (Rounds_p1 >= 10) end_single_player_game();
  Show_score_player_1();
}

void set_socre::end_single_player_game() {
  log("game over");
  set_active(window_gameover_single_player, true);
  set_active(pause_btn, false);
  clear_pending_marks();
  set_label(text_single_player_uscore, std::to_string(total_scores_p1));
  auto& settings = state::settings(*this);
  // The best score is raised before the label reads it back: with 120 stored, a total of 135
  // writes and shows 135, while 100 writes nothing and shows 120.
  if (settings.get_int(state::keys::bestscore) < total_scores_p1)
    settings.set_int(state::keys::bestscore, total_scores_p1);
  set_label(text_single_player_bscore, std::to_string(settings.get_int(state::keys::bestscore)));
  engine().set_time_scale(0);
  play_sound(audio_gameover);
}

// ---- 5. two players -------------------------------------------------------------------------

void set_socre::double_player_() {
  // Two separate tests, yet one call scores one player: player_turn passes the turn only after its
  // one-second wait, so user_type has not changed by the second test.
  if (user_type == state::User::first_user) {
    start(double_player_first_user());
    log("totalplayer1 = " + text_of(total_scores_p1));
  }
  if (user_type == state::User::seconds_user) {
    start(double_player_seconds_user());
    set_label(text_total_, std::to_string(total_scores_p2));
    log("totalplayer2 = " + text_of(total_scores_p2));
  }
}

Sequence set_socre::double_player_first_user() { return player_turn(1); }
Sequence set_socre::double_player_seconds_user() { return player_turn(2); }

// Leaves text_total_ to the caller, and switches on the next player's object without hiding the
// other's.
void set_socre::pass_turn_to(int player) {
  user_type = player == 1 ? state::User::first_user : state::User::seconds_user;
  set_label(text_User_, player == 1 ? "P1" : "P2");
  set_active(player == 1 ? p1 : p2, true);
  show_card_of(player);
}

Sequence set_socre::player_turn(int player) {
  const int other = player == 1 ? 2 : 1;
  int32_t& rounds = player == 1 ? Rounds_p1 : Rounds_p2;
  int32_t& total = player == 1 ? total_scores_p1 : total_scores_p2;
  int32_t& strike_run = player == 1 ? strike_no1 : strike_no2;
  // As in one-player games, a ball after the player's tenth frame is not written past the record.
  if (rounds >= 10) {
    spdlog::warn("set_socre: a ball after player {}'s tenth frame is not scored", player);
    co_return;
  }
  bowling::PlayerRecord rec = record(player);
  bowling::BallState ball = ball_state();
  if (is_first_round_p1) {
    // A first ball that leaves pins standing keeps the turn: the sequence ends without a wait, and
    // the same player's next ball takes the second-ball path below.
    if (!bowling::score_first_ball(rec, ball)) {
      show_card_of(player);
      set_label(text_total_, std::to_string(total));
      co_return;
    }
    set_label(text_total_, std::to_string(total));
    show_card_of(player);
    co_await wait_seconds(1);
    // One second after a strike: a fresh rack, the other player's turn.
    resetbottles();
    pass_turn_to(other);
    strike_run += 1;
    set_label(text_total_, std::to_string(total));
    // Player 1 bowls first, so the match is over once player 2 has closed ten frames; player 1
    // reaching ten does not end it.
    if (player == 2 && Rounds_p2 >= 10) end_double_player_game();
    co_return;
  }
  bowling::score_second_ball(rec, ball);
  strike_run = 0;
  set_label(text_total_, std::to_string(total));
  show_card_of(player);
  co_await wait_seconds(1);
  // One second after a second ball (the rack was renewed when the ball ended).
  if (player == 2 && Rounds_p2 >= 10) end_double_player_game();
  pass_turn_to(other);
  // The total shown must now be that of the player about to bowl: after player 1's second ball it
  // switches to total_scores_p2.
  set_label(text_total_, std::to_string(other == 1 ? total_scores_p1 : total_scores_p2));
}

// Unlike the end of a one-player game, this stores no best score; it shows both totals and stops
// the game time.
void set_socre::end_double_player_game() {
  play_sound(audio_gameover);
  set_active(window_gameover_double_player, true);
  set_active(pause_btn, false);
  clear_pending_marks();
  set_label(text_double_player_p1score, std::to_string(total_scores_p1));
  set_label(text_double_player_p2score, std::to_string(total_scores_p2));
  engine().set_time_scale(0);
}

}  // namespace pf

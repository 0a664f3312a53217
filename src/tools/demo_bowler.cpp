// The demo bowler.
//   1. reading the lane     2. the throw     3. the menus     4. after each ball and each game
#include "tools/demo_bowler.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/app/runtime.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/screen_capture.hpp"
#include "engine/gui/screen_image.hpp"
#include "engine/input/input.hpp"
#include "state/class_values.hpp"
#include "tools/component_field.hpp"

namespace pf {

namespace {

constexpr float kBallRadius = 1.635f;  // the lane's ball, in scene units
constexpr float kPocketX = 1.0f;       // the pocket: board 17.5, between the head pin and the 3 pin
constexpr float kHeadPinZ = 294.35f;
// A hook: slid out to the right of the lane, swiped with a bow from there (see swipe.hpp) and let
// go a little right of it; the ball runs out toward the edge and hooks back into the pocket.
constexpr float kHookStartX = 6.0f;
constexpr float kHookBow = 2.2f;
constexpr float kHookReleaseZ = 90.0f;
constexpr float kHookFirstRelease = 9.4f;  // where a hook is let go before any has been seen
constexpr float kHookSlope = 0.45f;        // the hook's crossing moves this much per unit of release

// The ball waits on its start line: where a reset puts it, or slid sideways by a drag whose
// release missed the release zones (the throw did not take and the ball stays where it was slid).
bool on_start_line(const Vec3& p, const Vec3& rest) {
  return std::abs(p.y - rest.y) < 0.05f && std::abs(p.z - rest.z) < 0.05f && std::abs(p.x) <= 9.0f;
}

std::vector<int> ints(const nlohmann::json& j) {
  std::vector<int> v;
  if (j.is_array())
    for (const auto& e : j) v.push_back(e.is_number() ? e.get<int>() : -1);
  return v;
}

// The lane's own rule, counted independently from the balls: the expected running totals
// (-1 where a frame is not settled) and the total.
struct Expected {
  std::vector<int> running = std::vector<int>(10, -1);
  int total = 0;
};

Expected expected_card(const std::vector<int>& balls) {
  struct Frame {
    int first = -1, second = -1;
  };
  std::vector<Frame> frames;
  for (size_t i = 0; i < balls.size() && frames.size() < 10;) {
    Frame f;
    f.first = balls[i++];
    if (f.first != 10 && i < balls.size()) f.second = balls[i++];
    frames.push_back(f);
  }
  Expected e;
  int total = 0;
  for (size_t f = 0; f < frames.size(); ++f) {
    const Frame& fr = frames[f];
    const bool strike = fr.first == 10;
    const bool complete = strike || fr.second >= 0;
    if (!complete) break;
    const bool spare = !strike && fr.first + fr.second == 10;
    if (f == 9) {
      // The tenth frame has no bonus balls: a strike or spare there earns nothing.
      if (!strike && !spare) e.running[f] = total += fr.first + fr.second;
      break;
    }
    if (!strike && !spare) {
      e.running[f] = total += fr.first + fr.second;
      continue;
    }
    if (f + 1 >= frames.size()) break;
    const Frame& next = frames[f + 1];
    if (spare) {
      e.running[f] = total += 10 + next.first;
    } else if (next.first == 10) {
      e.running[f] = total += 20;
    } else if (next.second >= 0) {
      e.running[f] = total += 10 + next.first + next.second;
    } else {
      break;
    }
  }
  e.total = total;
  return e;
}

std::string box_text(int r1, int r2, bool first) {
  if (r1 == 10) return first ? "X" : " ";
  if (!first && r1 >= 0 && r2 >= 0 && r1 + r2 == 10) return "/";
  const int v = first ? r1 : r2;
  return v < 0 ? " " : std::to_string(v);
}

}  // namespace

DemoBowler::DemoBowler(Options options) : options_(options), rng_(options.seed), balls_(2) {}

// ---- 1. reading the lane --------------------------------------------------------------------

DemoBowler::Lane DemoBowler::look(Runtime& rt) const {
  Lane lane;
  Scene* scene = rt.engine().scene();
  if (!scene) return lane;
  auto doomed = [](const Object* o) { return o && o->destroy_pending(); };
  if (sight_.scene != scene->serial() || sight_.epoch != scene->structure_epoch() || doomed(sight_.ball) ||
      doomed(sight_.keeper) || doomed(sight_.over[0]) || doomed(sight_.over[1])) {
    sight_ = {};
    sight_.scene = scene->serial();
    sight_.epoch = scene->structure_epoch();
    sight_.ball = scene->find_any("bowlingBall");
    sight_.keeper = scene->find_any("Cube");
    sight_.over[0] = scene->find_any("window_gameover_single_player");
    sight_.over[1] = scene->find_any("window_gameover_double_player");
  }
  lane.ball = sight_.ball;
  lane.keeper = sight_.keeper;
  for (const Object* o : sight_.over)
    if (o && o->active_in_hierarchy()) lane.over = true;
  return lane;
}

Vec3 DemoBowler::ball_rest(const Object* ball) const {
  if (ball == sight_.ball && sight_.rest) return *sight_.rest;
  const nlohmann::json j = field_of(ball, "throwAllBall", "ball_reset");
  if (j.is_array() && j.size() == 3) {
    const Vec3 rest(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    if (ball == sight_.ball) sight_.rest = rest;
    return rest;
  }
  return ball ? ball->position() : Vec3(0);
}

DemoBowler::Card DemoBowler::card(Runtime& rt, int player) const {
  const Object* keeper = look(rt).keeper;
  const std::string p = player == 1 ? "p1" : "p2";
  Card c;
  c.r1 = ints(field_of(keeper, "set_socre", (p + "_r_1").c_str()));
  c.r2 = ints(field_of(keeper, "set_socre", (p + "_r_2").c_str()));
  c.rt = ints(field_of(keeper, "set_socre", (p + "_r_t").c_str()));
  const auto total = field_of(keeper, "set_socre", player == 1 ? "total_scores_p1" : "total_scores_p2");
  const auto rounds = field_of(keeper, "set_socre", player == 1 ? "Rounds_p1" : "Rounds_p2");
  c.total = total.is_number() ? total.get<int>() : 0;
  c.rounds = rounds.is_number() ? rounds.get<int>() : 0;
  return c;
}

int DemoBowler::current_player(Runtime& rt) const {
  const auto user = field_of(look(rt).keeper, "set_socre", "user_type");
  return user == "seconds_user" ? 2 : 1;
}

// ---- 2. the throw ---------------------------------------------------------------------------

void DemoBowler::plan_throw(Runtime& rt, const Lane& lane) {
  std::normal_distribution<float> aim_noise(0.0f, 1.1f);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  ball_start_ = lane.ball->position();
  // A first ball is a hook from the right into the pocket; a second ball goes straight for the
  // middle of what still stands.
  hook_ = field_of(lane.keeper, "set_socre", "is_first_round_p1") != false;
  drag_x_ = hook_ ? kHookStartX : std::uniform_real_distribution<float>(-3.0f, 3.0f)(rng_);
  float target = kPocketX;
  if (!hook_) {
    float sum = 0;
    int standing = 0;
    for (int n = 1; n <= 10; ++n)
      if (const Object* pin = rt.engine().scene()->find_any("Bowling_Pin_" + std::to_string(n))) {
        sum += pin->position().x;
        ++standing;
      }
    if (standing > 0) target = sum / static_cast<float>(standing);
  }
  // Now and then a wild ball, so gutters and splits happen as they do on a real lane.
  const float spread = unit(rng_) < 0.06f ? 7.0f : 1.0f;
  if (hook_) {
    // A hook is aimed at the pocket by its release; hook_correction_ is what earlier hooks taught
    // about where to let go. The hand is not the same every time: release, swipe and speed vary.
    intended_x_ = target;
    release_noise_ = aim_noise(rng_) * spread;
    const float release_x = kHookFirstRelease + hook_correction_ + release_noise_;
    const float release_z = kHookReleaseZ + 8.0f * aim_noise(rng_);
    release_ = Vec3(release_x, ball_start_.y - kBallRadius, release_z);
    steps_ = swipe_steps({ball_start_, drag_x_, release_, kHookBow * (1.0f + 0.1f * aim_noise(rng_))});
    step_ = 0;
    return;
  }
  intended_x_ = target + aim_noise(rng_) * spread;
  const float release_z = 70.0f + unit(rng_) * 30.0f;
  // The arrival moves with the release point's offset from the ball; aim_correction_ is what
  // earlier balls taught about that ratio.
  const float gain = 2.0f + aim_correction_;
  const float release_x = drag_x_ + (intended_x_ - drag_x_) / gain;
  release_ = Vec3(release_x, ball_start_.y - kBallRadius, release_z);
  const float bow = 0.0f;
  steps_ = swipe_steps({ball_start_, drag_x_, release_, bow});
  step_ = 0;
}

// ---- 3. the menus ---------------------------------------------------------------------------

bool DemoBowler::press_button(Runtime& rt, Scene& scene, const std::string& name) {
  const Object* o = scene.find_any(name);
  const ScreenImage* image = o && o->active_in_hierarchy() ? o->get_component<ScreenImage>() : nullptr;
  if (!image) return false;
  const Vec2 at = image->center();
  Input& in = rt.input();
  if (rt.engine().is_mobile()) {
    in.feed_touch(0, TouchPhase::Began, at);
  } else {
    in.feed_pointer_move(at);
    in.feed_pointer_button(true, at);
  }
  release_at_ = at;
  return true;
}

void DemoBowler::release_button(Runtime& rt) {
  Input& in = rt.input();
  if (rt.engine().is_mobile())
    in.feed_touch(0, TouchPhase::Ended, *release_at_);
  else
    in.feed_pointer_button(false, *release_at_);
  release_at_.reset();
}

void DemoBowler::walk_menus(Runtime& rt, Scene& scene) {
  // A short look at each screen, then the button that leads on.
  if (menu_wait_ > 0 && --menu_wait_ > 0) return;
  for (const std::string name : {"btn_play", "next", options_.players == 2 ? "two_players" : "one_player"}) {
    if (!press_button(rt, scene, name)) continue;
    if (options_.screenshots && games_done_ == 0) {
      if (auto* capture = rt.engine().systems().find<ScreenCapture>())
        capture->capture(*options_.screenshots / ("menu_" + scene.name() + ".png"), 1);
    }
    break;
  }
  menu_wait_ = 30;  // pressed again when the screen did not change meanwhile
}

// ---- 4. each frame, each ball, each game ----------------------------------------------------

void DemoBowler::after_frame(Runtime& rt) {
  Engine& engine = rt.engine();
  Scene* scene = engine.scene();
  if (!scene) return;
  if (release_at_) {
    release_button(rt);
    return;
  }
  if (scene->serial() != scene_) {
    // A new screen: look at it a moment; a new lane starts with a new game.
    scene_ = scene->serial();
    menu_wait_ = 20;
    if (phase_ == Phase::LeaveLane) phase_ = Phase::WaitReady;
  }
  Lane lane = look(rt);
  if (!lane.ball || !lane.keeper) {
    walk_menus(rt, *scene);
    return;
  }
  const Vec3 rest = ball_rest(lane.ball);

  if (lane.over && phase_ != Phase::GameOver && phase_ != Phase::LeaveLane) {
    if (phase_ == Phase::WaitScore || phase_ == Phase::Rolling) report_ball(rt);
    phase_ = Phase::GameOver;
    wait_frames_ = 30;
  }
  switch (phase_) {
    case Phase::WaitReady: {
      const bool at_rest = on_start_line(lane.ball->position(), rest);
      if (!at_rest || engine.time().time_scale <= 0 || !state::TimeController::gameRunning) return;
      if (wait_frames_ > 0 && --wait_frames_ > 0) return;
      thrower_ = current_player(rt);
      before_ = card(rt, thrower_);
      plan_throw(rt, lane);
      phase_ = Phase::Swipe;
      return;
    }
    case Phase::Swipe: {
      // One pointer step a frame: press, slide, swipe, let go.
      feed_pointer_step(rt, steps_[step_]);
      if (++step_ >= steps_.size()) {
        phase_ = Phase::Rolling;
        arrival_x_.reset();
        wait_frames_ = 0;
      }
      return;
    }
    case Phase::Rolling: {
      const Vec3 b = lane.ball->position();
      // Where the ball crosses the head pin's line, from its last two places before the pins.
      if (!arrival_x_ && b.z > 285.0f && b.z > last_ball_.z + 0.5f)
        arrival_x_ = b.x + (b.x - last_ball_.x) * (kHeadPinZ - b.z) / (b.z - last_ball_.z);
      last_ball_ = b;
      ++wait_frames_;
      // Back at its place after the reset: the ball is over.
      if (wait_frames_ > 30 && on_start_line(b, rest)) {
        phase_ = Phase::WaitScore;
        wait_frames_ = static_cast<int>(1.3f / rt.fixed_dt());
      }
      if (wait_frames_ > static_cast<int>(12.0f / rt.fixed_dt())) {
        // The throw did not take (the release missed the zones): try again.
        phase_ = Phase::WaitReady;
      }
      return;
    }
    case Phase::WaitScore:
      if (--wait_frames_ > 0) return;
      report_ball(rt);
      phase_ = Phase::WaitReady;
      wait_frames_ = 10;
      return;
    case Phase::GameOver:
      if (--wait_frames_ > 0) return;
      finish_game(rt);
      return;
    case Phase::LeaveLane:
      // Back to the main menu by the game-over window's button (again, if the press was missed).
      if (--wait_frames_ > 0) return;
      press_button(rt, *scene, options_.players == 2 ? "double_main_menu" : "single_main_menu");
      wait_frames_ = 30;
      return;
  }
}

void DemoBowler::report_ball(Runtime& rt) {
  const Card after = card(rt, thrower_);
  // The ball's pins: the frame entry that changed.
  int pins = -1;
  int frame = -1;
  bool first = true;
  for (size_t f = 0; f < 10 && f < after.r1.size() && f < before_.r1.size(); ++f) {
    if (after.r1[f] != before_.r1[f]) {
      pins = after.r1[f];
      frame = static_cast<int>(f);
    } else if (after.r2[f] != before_.r2[f]) {
      pins = after.r2[f];
      frame = static_cast<int>(f);
      first = false;
    }
  }
  if (pins < 0) return;
  balls_[static_cast<size_t>(thrower_ - 1)].push_back(pins);
  if (first) {
    ++first_balls_;
    if (pins == 10) ++strikes_;
  } else {
    ++spare_chances_;
    if (frame >= 0 && after.r1[static_cast<size_t>(frame)] + pins == 10) ++spares_;
  }
  if (arrival_x_ && hook_) {
    // Let go further left or right next time, by what this hook missed the pocket by.
    // The hand's own wobble this time is not a lesson.
    const float missed = *arrival_x_ - intended_x_ - kHookSlope * release_noise_;
    if (std::isfinite(missed) && std::abs(missed) < 6.0f) hook_correction_ -= 0.4f * missed / kHookSlope;
  } else if (arrival_x_ && std::abs(release_.x - drag_x_) > 0.05f) {
    // Learn how far the ball travels sideways for a given release offset.
    const float seen = (*arrival_x_ - drag_x_) / (release_.x - drag_x_);
    if (std::isfinite(seen) && seen > 0.2f && seen < 20.0f) aim_correction_ += 0.3f * ((seen - 2.0f) - aim_correction_);
  }
  if (!first || pins == 10) screenshot(rt, frame + 1);
  if (!options_.print) return;
  std::string line;
  for (size_t f = 0; f < 10 && f < after.r1.size(); ++f) {
    const std::string total = after.rt[f] < 0 ? "" : std::to_string(after.rt[f]);
    char cell[32];
    std::snprintf(cell, sizeof cell, "|%s %s %3s", box_text(after.r1[f], after.r2[f], true).c_str(),
                  box_text(after.r1[f], after.r2[f], false).c_str(), total.c_str());
    line += cell;
  }
  std::printf("P%d frame %d ball %d: %d pin%s down  %s| total %d\n", thrower_, frame + 1, first ? 1 : 2, pins,
              pins == 1 ? "" : "s", line.c_str(), after.total);
  std::fflush(stdout);
}

void DemoBowler::screenshot(Runtime& rt, int frame) {
  if (!options_.screenshots) return;
  char name[64];
  std::snprintf(name, sizeof name, "game%03d_p%d_frame%02d.png", games_done_ + 1, thrower_, frame);
  if (auto* capture = rt.engine().systems().find<ScreenCapture>()) capture->capture(*options_.screenshots / name, 1);
}

void DemoBowler::finish_game(Runtime& rt) {
  std::string result = "game over:";
  bool consistent = true;
  for (int p = 1; p <= options_.players; ++p) {
    const Card c = card(rt, p);
    const Expected e = expected_card(balls_[static_cast<size_t>(p - 1)]);
    const bool same = c.rt == e.running && c.total == e.total && c.rounds == 10;
    consistent = consistent && same;
    result += " P" + std::to_string(p) + " " + std::to_string(c.total);
    if (!same) result += " (card does not match the balls: expected " + std::to_string(e.total) + ")";
  }
  all_consistent_ = all_consistent_ && consistent;
  ++games_done_;
  if (options_.print) {
    std::printf("%s\n", result.c_str());
    std::fflush(stdout);
  }
  balls_.assign(2, {});
  if (options_.games > 0 && games_done_ >= options_.games) {
    rt.stop(all_consistent_ ? kExitOk : 4);
    return;
  }
  phase_ = Phase::LeaveLane;
  wait_frames_ = 1;
}

}  // namespace pf

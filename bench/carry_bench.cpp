// The carry harness: straight and hooked balls thrown at a fresh rack through the real input path
// (press, slide, swipe, let go), across the boards around the pocket, the head pin and the Brooklyn
// side, at three speeds, and into the gutters. For each band it prints the strike rate and the
// common leaves, with how the ball came in (where it crossed the head pin's line, its entry angle);
// then how the ball travels (time to the head pin, how far it rolls before the pins, any lift off
// the lane), and the demo bowler's strike and spare rates over whole games.
//   pinfall_carry_bench [THROWS_PER_SPEED] [DEMO_GAMES] [DATA_DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/carry_lane.hpp"
#include "support/game_session.hpp"
#include "support/result_row.hpp"

using namespace pf;
using namespace pf::bench;

namespace {

// How the ball is thrown: slid to a start, swiped straight or with the bow that puts this much side
// rotation on it (rad/s).
struct Style {
  const char* name;
  float start_x;
  float spin;
};
constexpr Style kStraight{"straight", 0.0f, 0.0f};
constexpr Style kHooked{"hooked", 6.0f, 17.0f};

// Half a board (2.7 cm), scene units.
constexpr float kHalfBoard = 0.2f;
// The head pin stands on board 20; boards count up from the right gutter (x falls by a board's
// width a board).
constexpr float kBoard = 2.0f * kHalfBoard + 0.005f;
int board_of(float x) { return static_cast<int>(std::lround(20.0f - x / kBoard)); }

// Release points further up the lane throw faster balls.
constexpr float kReleaseZ[] = {75.0f, 90.0f, 105.0f};

struct Band {
  const char* name;
  Style style;
  float from_x, to_x;  // where the ball should cross the head pin's line
  bool on_the_nose = false;  // aimed at the head pin's nose alone: counted there, not in every band
};

// Release x for a wanted crossing, from two trial balls: the crossing moves with the release in a
// straight line (the throw pulls toward the release point).
// The bow, for the style's spin, is found the same way: the spin grows with the bow.
struct Aim {
  float a = 0, b = 1;  // crossing = a + b * release_x
  float bow = 0;
  float release_for(float x) const { return (x - a) / b; }
};

Aim calibrate(CarryLane& lane, const Style& s, float release_z) {
  const float x0 = s.start_x - 4.0f, x1 = s.start_x + 2.0f;
  const float y = lane.ball_rest().y - 1.635f;
  Aim aim;
  if (s.spin != 0) {
    constexpr float kTrialBow = 1.5f;
    const BallResult trial = lane.bowl(s.start_x, Vec3(s.start_x, y, release_z), kTrialBow);
    aim.bow = trial.side_spin != 0 ? kTrialBow * s.spin / trial.side_spin : 0.0f;
  }
  const BallResult r0 = lane.bowl(s.start_x, Vec3(x0, y, release_z), aim.bow);
  const BallResult r1 = lane.bowl(s.start_x, Vec3(x1, y, release_z), aim.bow);
  aim.b = (r1.x_at_pins - r0.x_at_pins) / (x1 - x0);
  if (!(std::abs(aim.b) > 1e-3f)) aim.b = 1;
  aim.a = r0.x_at_pins - aim.b * x0;
  return aim;
}

// The lane takes a release only over something it can see (the lane, a gutter, a wall's face).
constexpr float kWidestRelease = 11.4f;

// A ball aimed to cross the head pin's line at x: the aim's guess, then up to two corrections from
// where the balls before it crossed, as a bowler adjusts; the last ball counts.
BallResult aimed_ball(CarryLane& lane, const Style& s, const Aim& aim, float release_z, float x) {
  const float y = lane.ball_rest().y - 1.635f;
  float release_x = std::clamp(aim.release_for(x), -kWidestRelease, kWidestRelease);
  BallResult r = lane.bowl(s.start_x, Vec3(release_x, y, release_z), aim.bow);
  float slope = aim.b;  // crossing per unit of release, refined from ball to ball
  for (int i = 0; i < 3 && r.reached_pins && std::abs(r.x_at_pins - x) > 0.08f; ++i) {
    const float next = std::clamp(release_x + (x - r.x_at_pins) / slope, -kWidestRelease, kWidestRelease);
    if (next == release_x) break;
    const BallResult again = lane.bowl(s.start_x, Vec3(next, y, release_z), aim.bow);
    const float seen = (again.x_at_pins - r.x_at_pins) / (next - release_x);
    if (std::isfinite(seen) && std::abs(seen) > 0.02f) slope = seen;
    release_x = next;
    r = again;
  }
  return r;
}

struct Tally {
  int balls = 0, strikes = 0, splits = 0;
  double x = 0, angle = 0, head_pin_speed = 0, head_pin_heading = 0, deflection = 0;
  // The 2 and 3 pins' headings off the lane's axis, outward, over the balls that struck them.
  double side_heading[2] = {0, 0};
  int side_struck[2] = {0, 0};
  std::map<std::string, int> leaves;
  void add(const BallResult& r) {
    ++balls;
    head_pin_speed += r.head_pin_speed_ratio;
    head_pin_heading += r.head_pin_heading;
    deflection += r.deflection_degrees;
    const float heading[2] = {r.two_heading, r.three_heading}, speed[2] = {r.two_speed, r.three_speed};
    for (int i = 0; i < 2; ++i)
      if (speed[i] > 0) {
        side_heading[i] += heading[i];
        ++side_struck[i];
      }
    strikes += r.down == 10 ? 1 : 0;
    x += r.x_at_pins;
    angle += r.entry_degrees;
    if (r.down != 10) ++leaves[leave_name(r.standing)];
    splits += is_split(r.standing) ? 1 : 0;
  }
  std::string side_pin(int i) const {
    return side_struck[i] ? fixed(side_heading[i] / side_struck[i], 0) + " deg" : "-";
  }
  std::string common_leaves(int n) const {
    std::vector<std::pair<int, std::string>> by_count;
    for (const auto& [name, count] : leaves) by_count.push_back({-count, name});
    std::sort(by_count.begin(), by_count.end());
    std::string s;
    for (int i = 0; i < n && i < static_cast<int>(by_count.size()); ++i)
    {
      if (!s.empty()) s += ", ";
      s += by_count[static_cast<size_t>(i)].second;
      s += " x";
      s += std::to_string(-by_count[static_cast<size_t>(i)].first);
    }
    return s.empty() ? "-" : s;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int per_speed = argc > 1 ? std::atoi(argv[1]) : 40;
  const int demo_games = argc > 2 ? std::atoi(argv[2]) : 20;
  const std::filesystem::path data =
      argc > 3 ? argv[3] : std::filesystem::temp_directory_path() / "pinfall-carry";
  if (per_speed < 1 || demo_games < 0) {
    std::fprintf(stderr, "usage: %s [THROWS_PER_SPEED >= 1] [DEMO_GAMES >= 0] [DATA_DIR]\n", argv[0]);
    return 1;
  }
  const std::vector<Band> bands = {
      {"pocket, hooked", kHooked, 0.7f, 1.6f},     {"pocket, straight", kStraight, 0.7f, 1.6f},
      // On the head pin: the ball's centre within a board and a half of the pin's (boards 19 to 21).
      {"head pin, hooked", kHooked, -0.6f, 0.6f},  {"head pin, straight", kStraight, -0.6f, 0.6f},
      {"Brooklyn, hooked", kHooked, -1.6f, -0.7f}, {"Brooklyn, straight", kStraight, -1.6f, -0.7f},
      // Dead on: aimed within half a board of the head pin's centre, for a sample of its own.
      {"head pin's nose, hooked", kHooked, -kHalfBoard, kHalfBoard, true},
      {"head pin's nose, straight", kStraight, -kHalfBoard, kHalfBoard, true},
  };

  std::vector<BallResult> all;
  Tally every_band;
  // Balls of the head-pin and nose bands whose centre crossed within half a board of the pin's,
  // both styles and by style.
  Tally nose;
  std::map<std::string, Tally> nose_by_style;
  // Pocket and head-pin balls by the board they crossed on, per style: how carry falls from the
  // pocket to the nose.
  std::map<int, std::map<std::string, Tally>> by_board;
  {
    CarryLane lane(data);
    if (!lane.start()) return 1;
    lane.bowl(0, Vec3(0, 6.28f, 80), 0);  // the ball's resting place, for the aim
    std::map<std::pair<const char*, float>, Aim> aims;
    for (const Style* s : {&kStraight, &kHooked})
      for (float z : kReleaseZ) aims[{s->name, z}] = calibrate(lane, *s, z);

    // PINFALL_CARRY_BANDS=WORD: only the bands whose name holds it (quicker trials of lane values).
    const char* only = std::getenv("PINFALL_CARRY_BANDS");
    for (const Band& band : bands) {
      if (only && std::string(band.name).find(only) == std::string::npos) continue;
      Tally t;
      for (float z : kReleaseZ) {
        const Aim aim = aims[{band.style.name, z}];
        for (int i = 0; i < per_speed; ++i) {
          const float x = band.from_x + (band.to_x - band.from_x) * (static_cast<float>(i) + 0.5f) / per_speed;
          const BallResult r = aimed_ball(lane, band.style, aim, z, x);
          t.add(r);
          if (!band.on_the_nose) every_band.add(r);
          if (std::string(band.name).starts_with("head pin") && std::abs(r.x_at_pins) < kHalfBoard) {
            nose.add(r);
            nose_by_style[band.style.name].add(r);
          }
          if (!std::string(band.name).starts_with("Brooklyn") && r.reached_pins)
            by_board[board_of(r.x_at_pins)][band.style.name].add(r);
          all.push_back(r);
        }
      }
      const double strike_pct = 100.0 * t.strikes / t.balls;
      char how[160];
      std::snprintf(how, sizeof how, "%d balls, crossing x %.2f, entry %.1f deg", t.balls, t.x / t.balls,
                    t.angle / t.balls);
      print_row({std::string("carry, ") + band.name + " (" + how + ")", "strikes; splits; common leaves",
                 fixed(strike_pct, 0) + " %; " + fixed(100.0 * t.splits / t.balls, 0) + " %; " + t.common_leaves(4),
                 "", ""});
    }
    if (nose.balls > 0) {
      std::string by_style;
      for (const auto& [style, t] : nose_by_style)
        by_style += "; " + style + " " + std::to_string(t.strikes) + " of " + std::to_string(t.balls) + " strikes, " +
                    fixed(100.0 * t.splits / t.balls, 0) + " % splits";
      const bool splits_mostly = 2 * nose.splits > nose.balls;
      print_row({"carry, the head pin's nose, both styles (" + std::to_string(nose.balls) + " balls, crossing within " +
                     fixed(kHalfBoard, 2) + " of its centre)",
                 "strikes; splits; common leaves; by style",
                 fixed(100.0 * nose.strikes / nose.balls, 0) + " % (" + std::to_string(nose.strikes) + "); " +
                     fixed(100.0 * nose.splits / nose.balls, 0) + " %; " + nose.common_leaves(4) + by_style,
                 "splits more often than not, strikes sometimes", verdict(splits_mostly && nose.strikes > 0)});
    }
    for (auto it = by_board.rbegin(); it != by_board.rend(); ++it) {
      const int board = it->first;
      std::string result;
      for (const Style* s : {&kHooked, &kStraight}) {
        const auto found = it->second.find(s->name);
        if (found == it->second.end()) continue;
        const Tally& t = found->second;
        if (!result.empty()) result += "; ";
        result += std::string(s->name) + " " + std::to_string(t.balls) + ": " + fixed(100.0 * t.strikes / t.balls, 0) +
                  " %, " + fixed(100.0 * t.splits / t.balls, 0) + " % splits, head pin " +
                  fixed(t.head_pin_speed / t.balls, 2) + "x at " + fixed(t.head_pin_heading / t.balls, 1) +
                  " deg, 2 / 3 pins out at " + t.side_pin(0) + " / " + t.side_pin(1) + ", ball turned " +
                  fixed(t.deflection / t.balls, 1) + " deg, " + t.common_leaves(2);
      }
      print_row({"carry by board, board " + std::to_string(board) + " (x " + fixed((20 - board - 0.5) * kBoard, 2) +
                     " to " + fixed((20 - board + 0.5) * kBoard, 2) + ")",
                 "balls: strikes, splits, the head pin's speed over the ball's and heading, the 2 and 3 pins' "
                 "headings outward, the ball's turn, common leaves",
                 result,
                 "", ""});
    }
    if (every_band.balls > 0) {
      // The leaves a bowler meets most, counted over every band.
      std::string real;
      for (const char* leave : {"10", "7", "4-7-10", "7-10"}) {
        if (!real.empty()) real += ", ";
        const auto it = every_band.leaves.find(leave);
        real += std::string(leave) + " x" + std::to_string(it == every_band.leaves.end() ? 0 : it->second);
      }
      print_row({"carry, every band (" + std::to_string(every_band.balls) + " balls)",
                 "strikes; splits; common leaves; the classic leaves",
                 fixed(100.0 * every_band.strikes / every_band.balls, 0) + " %; " +
                     fixed(100.0 * every_band.splits / every_band.balls, 0) + " %; " + every_band.common_leaves(6) +
                     "; " + real,
                 "", ""});
    }
    // Gutter balls: released far to either side, so they drop off the lane early.
    Tally gutter;
    int gutter_pins = 0;
    for (float side : {-1.0f, 1.0f})
      for (float z : kReleaseZ) {
        const BallResult r = lane.bowl(side * 6.0f, Vec3(side * 14.0f, lane.ball_rest().y - 1.635f, z), 0);
        gutter.add(r);
        gutter_pins += r.down;
      }
    print_row({"carry, gutter balls (" + std::to_string(gutter.balls) + " balls)", "pins knocked down",
               std::to_string(gutter_pins), "0", verdict(gutter_pins == 0)});
  }

  // How the ball travels, over every ball that reached the pins.
  double lift = 0, slip = 0, t_normal = 0;
  int normal = 0, reached = 0;
  for (const BallResult& r : all) {
    if (!r.reached_pins) continue;
    ++reached;
    lift = std::max<double>(lift, r.lift_cm);
    slip = std::max<double>(slip, r.worst_slip_last_3m);
    if (r.speed_mps > 8.0f && r.speed_mps < 9.4f) {
      t_normal += r.seconds_to_head_pin;
      ++normal;
    }
  }
  double min_v = 1e9, max_v = 0;
  for (const BallResult& r : all) {
    min_v = std::min<double>(min_v, r.speed_mps);
    max_v = std::max<double>(max_v, r.speed_mps);
  }
  print_row({"ball (" + std::to_string(reached) + " balls, release " + fixed(min_v, 1) + " to " + fixed(max_v, 1) +
                 " m/s)",
             "worst slip over the last 3 m (contact speed over ball speed)", fixed(slip * 100, 1) + " %", "< 10 %",
             verdict(slip < 0.1)});
  if (normal > 0)
    print_row({"ball (" + std::to_string(normal) + " balls at 8 to 9.4 m/s)", "release to the head pin",
               fixed(t_normal / normal, 2) + " s", "2.0 to 2.6 s",
               verdict(t_normal / normal >= 2.0 && t_normal / normal <= 2.6)});
  print_row({"ball (" + std::to_string(reached) + " balls)", "most it rose off the lane before the pins",
             fixed(lift, 2) + " cm", "< 1 cm", verdict(lift < 1.0)});

  if (demo_games > 0) {
    GameSession demo(data / "demo", demo_games);
    if (!demo.start()) return 1;
    while (demo.frame()) {
    }
    const DemoBowler& b = demo.bowler();
    print_row({"demo bowler (" + std::to_string(b.games_done()) + " games)", "strikes of first balls; spares",
               fixed(100.0 * b.strikes() / std::max(1, b.first_balls()), 0) + " % (" + std::to_string(b.strikes()) +
                   " of " + std::to_string(b.first_balls()) + "); " +
                   fixed(100.0 * b.spares() / std::max(1, b.spare_chances()), 0) + " % (" + std::to_string(b.spares()) +
                   " of " + std::to_string(b.spare_chances()) + ")" +
                   (b.all_consistent() ? "; every card matches its balls" : "; a card does NOT match its balls"),
               "every card matches", verdict(b.all_consistent())});
  }
  return 0;
}

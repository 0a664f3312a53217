// What the pins cost: the same throws into a full rack (the ball rolling into the pocket, across
// its boards, then four seconds of pins flying, falling and coming to rest, as the lane gives them
// before its reset), with the game's pin (one turned hull of spheres) and with the two-hull pin of
// before (kept as the bench fixture "PinsTwoHull"), side by side in one run, taking turns, in the lane's deck,
// pit and walls (bench/fixtures/pin_deck.json). Also how soon a pin that has come to rest falls
// asleep.
//   pinfall_pin_cost_bench [THROWS] [RACK]   (RACK: only that template, for a profile of one)
// PINFALL_PIN_COST_VERBOSE=1 prints every pin of every throw: when it came to rest, how long it took
// to sleep after, where it lies.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics/rigid_body.hpp"
#include "support/physics_stage.hpp"
#include "support/result_row.hpp"

using namespace pf;
using namespace pf::bench;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kStepsPerThrow = 4 * 120;  // the four seconds before the lane's reset
// The throws cross the head pin's line across the pocket's boards, so that the figures are of pins
// flying as the pocket sends them, not of one throw's luck (one throw leaves the ball rolling among
// pins in the pit, the next sends it to the cushion).
constexpr float kPocketFrom = 0.85f, kPocketTo = 1.45f;
constexpr float kStep = 1.0f / 120;
constexpr int kRounds = 5;  // the two pins' turns at every throw
// A pin is still moving above these: 0.15 m/s (in scene units) and 0.2 rad/s, the lane's default
// sleep thresholds (the pins sleep below 0.3 rad/s: a pin lying still has come to rest before that).
constexpr float kMovingSpeed = 0.15f * 15;
constexpr float kMovingTurn = 0.2f;

struct ThrowCost {
  double ms = 0;               // physics of the whole throw
  double longest_to_sleep = 0; // seconds from a pin's coming to rest to its sleep, the longest
  int asleep = 0;              // pins asleep at the end
  long awake_pin_steps = 0;    // steps of each pin awake, summed over the pins
};

ThrowCost one_throw(PhysicsStage& stage, const std::string& rack, float x, bool report) {
  stage.ball_at_rack(rack, x);
  const std::vector<RigidBody*> pins = stage.pin_bodies();
  std::vector<double> last_moving(pins.size(), 0), slept(pins.size(), -1);
  ThrowCost cost;
  double seconds = 0;
  for (int i = 0; i < kStepsPerThrow; ++i) {
    const auto t0 = Clock::now();
    stage.step();
    cost.ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    seconds += kStep;
    for (size_t p = 0; p < pins.size(); ++p) {
      if (pins[p]->is_sleeping()) {
        if (slept[p] < 0) slept[p] = seconds - last_moving[p];
        continue;
      }
      ++cost.awake_pin_steps;
      slept[p] = -1;
      if (glm::length(pins[p]->velocity()) > kMovingSpeed || glm::length(pins[p]->angular_velocity()) > kMovingTurn)
        last_moving[p] = seconds;
    }
  }
  for (size_t p = 0; p < pins.size(); ++p) {
    if (slept[p] >= 0) ++cost.asleep;
    cost.longest_to_sleep = std::max(cost.longest_to_sleep, slept[p] >= 0 ? slept[p] : seconds - last_moving[p]);
    if (report && std::getenv("PINFALL_PIN_COST_VERBOSE")) {
      const Vec3 at = pins[p]->object().position();
      std::fprintf(stderr, "%s x %.2f pin %zu: at rest from %.2f s, %s %.2f s later, at (%.1f, %.1f, %.1f)\n", rack.c_str(), x, p + 1,
                   last_moving[p], slept[p] >= 0 ? "asleep" : "AWAKE", slept[p] >= 0 ? slept[p] : seconds - last_moving[p],
                   at.x, at.y, at.z);
    }
  }
  return cost;
}

}  // namespace

// Per pin kind: what its throws cost, summed.
struct RackCost {
  double total_ms = 0, longest_to_sleep = 0;
  int asleep = 0;
  long awake_pin_steps = 0;
};

int main(int argc, char** argv) {
  const int throws = argc > 1 ? std::atoi(argv[1]) : 7;
  if (throws < 1) {
    std::fprintf(stderr, "usage: %s [THROWS >= 1] [RACK]\n", argv[0]);
    return 1;
  }
  PhysicsStage stage;
  const char* racks[2] = {"Pins", "PinsTwoHull"};
  const char* names[2] = {"the game's pin (one turned hull of spheres)", "the two-hull pin"};
  const std::string only = argc > 2 ? argv[2] : "";
  // The two pins take turns, throw by throw, over several rounds, so that a shared machine's
  // changing speed falls on both alike; the ratio is the median of the rounds' ratios.
  const int rounds = only.empty() ? kRounds : 1;
  RackCost cost[2];
  std::vector<double> ratios;
  for (int r = 0; r < rounds; ++r) {
    double round_ms[2] = {0, 0};
    for (int i = 0; i < throws; ++i) {
      const float x = throws == 1 ? (kPocketFrom + kPocketTo) / 2
                                  : kPocketFrom + (kPocketTo - kPocketFrom) * static_cast<float>(i) / static_cast<float>(throws - 1);
      for (int k = 0; k < 2; ++k) {
        if (!only.empty() && only != racks[k]) continue;
        const ThrowCost c = one_throw(stage, racks[k], x, r == 0);
        round_ms[k] += c.ms;
        cost[k].total_ms += c.ms;
        if (r > 0) continue;  // the same throws give the same pins at rest in every round
        cost[k].longest_to_sleep = std::max(cost[k].longest_to_sleep, c.longest_to_sleep);
        cost[k].asleep += c.asleep;
        cost[k].awake_pin_steps += c.awake_pin_steps;
      }
    }
    ratios.push_back(round_ms[1] / std::max(1e-9, round_ms[0]));
  }
  for (int k = 0; k < 2; ++k) {
    if (!only.empty() && only != racks[k]) continue;
    const double mean_ms = cost[k].total_ms / (throws * rounds);
    print_row({std::string("pins, a throw into the rack, ") + names[k], "physics of 4 s (mean of " +
                   std::to_string(throws) + " across the pocket, " + std::to_string(rounds) + (rounds == 1 ? " round)" : " rounds)"),
               fixed(mean_ms, 2) + " ms (" + fixed(mean_ms * 1000 / kStepsPerThrow, 1) + " us a step; " +
                   fixed(mean_ms * throws * 1000 / std::max(1L, cost[k].awake_pin_steps), 2) +
                   " us a step of each pin awake, " +
                   fixed(static_cast<double>(cost[k].awake_pin_steps) / throws / kStepsPerThrow, 1) +
                   " awake on average)",
               "", ""});
    if (k == 0)
      print_row({std::string("pins, a throw into the rack, ") + names[k],
                 "longest from a pin coming to rest to its sleep (" + std::to_string(cost[k].asleep) + " of " +
                     std::to_string(10 * throws) + " asleep at 4 s)",
                 fixed(cost[k].longest_to_sleep, 2) + " s", "<= 1.5 s", verdict(cost[k].longest_to_sleep <= 1.5)});
  }
  if (!only.empty()) return 0;
  std::sort(ratios.begin(), ratios.end());
  const double ratio = ratios[ratios.size() / 2];
  print_row({"pins, the same throw",
             "two-hull pin's physics over the game's pin's, taking turns: median of " + std::to_string(rounds) +
                 " rounds (min " + fixed(ratios.front(), 1) + ", max " + fixed(ratios.back(), 1) + ")",
             fixed(ratio, 1) + "x cheaper", ">= 4x (goal 8x)", verdict(ratio >= 4)});
  return 0;
}

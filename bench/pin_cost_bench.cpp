// What the pins cost: the same throw into a full rack (the ball rolling into the pocket, then
// four seconds of pins flying, falling and coming to rest, as the lane gives them before its
// reset), with the game's pin (Bullet's round shapes) and with the pin it replaced (two convex
// hulls, kept as the bench fixture "PinsTwoHull"), side by side in one run, in the lane's deck, pit and walls (bench/fixtures/pin_deck.json). Also how soon a pin
// that has come to rest falls asleep.
//   pinfall_pin_cost_bench [THROWS] [RACK]   (RACK: only that template, for a profile of one)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.hpp"
#include "support/physics_stage.hpp"
#include "support/result_row.hpp"
#include "support/sample_stats.hpp"

using namespace pf;
using namespace pf::bench;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kStepsPerThrow = 4 * 120;  // the four seconds before the lane's reset
constexpr float kPocketX = 1.15f;
constexpr float kStep = 1.0f / 120;
// A pin is still moving above these (the pins' sleep thresholds: 0.15 m/s in scene units, 0.2 rad/s).
constexpr float kMovingSpeed = 0.15f * 15;
constexpr float kMovingTurn = 0.2f;

struct ThrowCost {
  double ms = 0;               // physics of the whole throw
  double longest_to_sleep = 0; // seconds from a pin's coming to rest to its sleep, the longest
  int asleep = 0;              // pins asleep at the end
};

ThrowCost one_throw(PhysicsStage& stage, const std::string& rack) {
  stage.ball_at_rack(rack, kPocketX);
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
      slept[p] = -1;
      if (glm::length(pins[p]->velocity()) > kMovingSpeed || glm::length(pins[p]->angular_velocity()) > kMovingTurn)
        last_moving[p] = seconds;
    }
  }
  for (size_t p = 0; p < pins.size(); ++p) {
    if (slept[p] >= 0) ++cost.asleep;
    cost.longest_to_sleep = std::max(cost.longest_to_sleep, slept[p] >= 0 ? slept[p] : seconds - last_moving[p]);
  }
  return cost;
}

}  // namespace

int main(int argc, char** argv) {
  const int throws = argc > 1 ? std::atoi(argv[1]) : 7;
  if (throws < 1) {
    std::fprintf(stderr, "usage: %s [THROWS >= 1]\n", argv[0]);
    return 1;
  }
  PhysicsStage stage;
  double median_ms[2] = {0, 0};
  const char* racks[2] = {"Pins", "PinsTwoHull"};
  const char* names[2] = {"the game's pin (a cylinder foot and a hull of spheres)", "the two-hull pin it replaced"};
  const std::string only = argc > 2 ? argv[2] : "";
  for (int k = 0; k < 2; ++k) {
    if (!only.empty() && only != racks[k]) continue;
    std::vector<double> ms;
    ThrowCost last;
    for (int i = 0; i < throws; ++i) {
      last = one_throw(stage, racks[k]);
      ms.push_back(last.ms);
    }
    median_ms[k] = percentile(ms, 50);
    print_row({std::string("pins, one throw into the rack, ") + names[k], "physics of 4 s (median of " +
                   std::to_string(throws) + ")",
               fixed(median_ms[k], 2) + " ms (" + fixed(median_ms[k] * 1000 / kStepsPerThrow, 1) + " us a step)", "",
               ""});
    if (k == 0)
      print_row({std::string("pins, one throw into the rack, ") + names[k],
                 "longest from a pin coming to rest to its sleep (" + std::to_string(last.asleep) + " of 10 asleep at 4 s)",
                 fixed(last.longest_to_sleep, 2) + " s", "<= 1.5 s", verdict(last.longest_to_sleep <= 1.5)});
  }
  const double ratio = median_ms[1] / std::max(1e-9, median_ms[0]);
  print_row({"pins, the same throw", "two-hull pin's physics over the game's pin's", fixed(ratio, 1) + "x cheaper",
             ">= 4x (goal 8x)", verdict(ratio >= 4)});
  return 0;
}

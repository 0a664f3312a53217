// One physics step (Bullet's work and the engine's around it): the lane's ten pins standing in
// the score keeper's trigger volume (awake, and asleep as a new rack is), the ball meeting them,
// and how a step grows with the number of awake pins standing on a deck without a trigger (1, 10,
// 100, 1000).
// Google Benchmark times the steps; each is reported per step (per iteration).
#include <benchmark/benchmark.h>

#include <string>

#include "support/physics_stage.hpp"

using namespace pf::bench;

namespace {

// Steps timed per set-up: half a second of pins flying after the ball meets them.
constexpr int kContactSteps = 60;
// Steps timed per set-up of standing pins: 0.4 s, before a body may sleep (the lane's half second).
constexpr int kStandingSteps = 48;

void rack_standing(benchmark::State& state) {
  const auto pins = static_cast<PhysicsStage::Pins>(state.range(0));
  PhysicsStage stage;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      stage.rack_standing(pins);
      left = kStandingSteps;
      state.ResumeTiming();
    }
    stage.step();
    --left;
  }
  state.counters["bodies"] = stage.bodies();
  state.counters["awake"] = stage.awake_bodies();
  state.SetLabel(pins == PhysicsStage::Pins::Awake ? "physics step, ten pins standing awake in the lane's trigger"
                                                   : "physics step, ten pins as the game racks them (asleep)");
}

void ball_into_rack(benchmark::State& state) {
  PhysicsStage stage;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      stage.ball_at_rack();
      left = kContactSteps;
      state.ResumeTiming();
    }
    stage.step();
    --left;
  }
  state.counters["bodies"] = stage.bodies();
  state.SetLabel("physics step, ball into the game's rack, in the lane's trigger");
}

void pins_on_deck(benchmark::State& state) {
  const int pins = static_cast<int>(state.range(0));
  PhysicsStage stage;
  int left = 0;
  double awake = 0, sets = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      stage.pins_on_deck(pins);
      left = kStandingSteps;
      state.ResumeTiming();
    }
    stage.step();
    if (--left == 0) {
      state.PauseTiming();
      awake += stage.awake_bodies();
      sets += 1;
      state.ResumeTiming();
    }
  }
  state.counters["bodies"] = stage.bodies();
  state.counters["awake"] = sets > 0 ? awake / sets : stage.awake_bodies();
  state.SetLabel("physics step, " + std::to_string(pins) + (pins == 1 ? " pin" : " pins") + " on a deck");
}

}  // namespace

BENCHMARK(rack_standing)
    ->Arg(static_cast<int>(PhysicsStage::Pins::Awake))
    ->Arg(static_cast<int>(PhysicsStage::Pins::AsRacked))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(ball_into_rack)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(pins_on_deck)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

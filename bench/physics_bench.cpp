// One physics step (Bullet's work and the engine's around it): the lane's ten pins standing in
// the score keeper's trigger volume, the ball meeting them, and how a step grows with the number
// of pins standing on a deck without a trigger (1, 10, 100, 1000).
// Google Benchmark times the steps; the results are printed as table rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/physics_stage.hpp"
#include "support/result_row.hpp"

using namespace pf::bench;

namespace {

// Steps timed per set-up: half a second of pins flying after the ball meets them.
constexpr int kContactSteps = 60;
// Steps timed per set-up of standing pins: one second, well before a body may sleep (two seconds).
constexpr int kStandingSteps = 120;

void rack_standing(benchmark::State& state) {
  PhysicsStage stage;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      stage.rack_standing();
      left = kStandingSteps;
      state.ResumeTiming();
    }
    stage.step();
    --left;
  }
  state.counters["bodies"] = stage.bodies();
  state.SetLabel("physics step, ten pins standing in the lane's trigger");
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
  state.SetLabel("physics step, ball into the ten pins, in the lane's trigger");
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

// Prints each benchmark's time per step as a table row.
class RowReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        print_row({run.benchmark_name(), "time per step", "error: " + run.error_message, "", ""});
        continue;
      }
      const double us = run.GetAdjustedRealTime();  // the benchmarks report in microseconds
      std::string value = fixed(us, 1) + " us";
      const auto bodies = run.counters.find("bodies");
      const auto awake = run.counters.find("awake");
      if (bodies != run.counters.end() && bodies->second.value > 0)
        value += " (" + fixed(us / bodies->second.value, 2) + " us per body";
      if (awake != run.counters.end()) value += ", " + fixed(awake->second.value, 0) + " awake at the end";
      if (bodies != run.counters.end() && bodies->second.value > 0) value += ")";
      print_row({run.report_label, "time per step", value, "", ""});
    }
  }
};

}  // namespace

BENCHMARK(rack_standing)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ball_into_rack)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(pins_on_deck)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RowReporter rows;
  benchmark::RunSpecifiedBenchmarks(&rows);
  benchmark::Shutdown();
  return 0;
}

// The main of the Google Benchmark programs: every registered benchmark, reported as table rows.
#include <benchmark/benchmark.h>

#include "support/row_reporter.hpp"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  pf::bench::RowReporter rows;
  benchmark::RunSpecifiedBenchmarks(&rows);
  benchmark::Shutdown();
  return 0;
}

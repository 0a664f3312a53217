#pragma once
// A Google Benchmark reporter that prints each benchmark's time per iteration as a table row
// (see result_row.hpp), named by the label a benchmark sets, else by its own name. A counter
// "bodies" adds the time per body; a counter "awake" adds how many were awake at the end.

#include <benchmark/benchmark.h>

#include <vector>

namespace pf::bench {

class RowReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
};

}  // namespace pf::bench

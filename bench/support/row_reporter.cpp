/*
 * Turns each run the library hands over into one table row, with goal and verdict left empty.
 */
#include "support/row_reporter.hpp"

#include <string>

#include "support/result_row.hpp"

namespace pf::bench {

// Returning true lets the benchmarks go ahead; the machine context is not printed, so it stays out
// of the rows.
bool RowReporter::ReportContext(const Context&) {
  return true;
}

void RowReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const std::string name = run.report_label.empty() ? run.benchmark_name() : run.report_label;
    const std::string measure = std::string("time per iteration");
    // A failed run has no time worth showing, so its message takes the value's place.
    if (run.error_occurred) {
      print_row({name, measure, "error: " + run.error_message, "", ""});
      continue;
    }
    const char* unit = benchmark::GetTimeUnitString(run.time_unit);
    const double t = run.GetAdjustedRealTime();
    // Short times keep two decimals: 9.876 becomes "9.88", 12.34 becomes "12.3".
    std::string value = fixed(t, t < 10 ? 2 : 1) + " " + unit;
    const auto bodies = run.counters.find("bodies");
    const auto awake = run.counters.find("awake");
    // The check for a positive count guards the division; the awake count is shown only inside
    // this bracket.
    if (bodies != run.counters.end() && bodies->second.value > 0) {
      value += " (" + fixed(t / bodies->second.value, 2) + " " + unit + " per body";
      if (awake != run.counters.end()) value += ", " + fixed(awake->second.value, 0) + " awake at the end";
      value += ")";
    }
    print_row({name, measure, value, "", ""});
  }
}

}  // namespace pf::bench

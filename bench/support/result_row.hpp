#pragma once
// One line of the benchmark table. Every benchmark program prints its results as these lines on
// standard output; bench/run gathers them into one table.
//   row<TAB>benchmark<TAB>measure<TAB>value<TAB>goal<TAB>verdict

#include <string>

namespace pf::bench {

struct ResultRow {
  std::string benchmark;  // what was run ("headless game")
  std::string measure;    // what was measured ("simulated s per wall s")
  std::string value;      // the figure with its unit ("412x")
  std::string goal;       // the goal, or "" when there is none
  std::string verdict;    // "met", "NOT met" or "" when there is no goal
};

// Prints a row (tabs and newlines in the texts become spaces) and flushes.
void print_row(const ResultRow& row);
// "met" or "NOT met".
const char* verdict(bool met);
// A number with a fixed count of decimals.
std::string fixed(double value, int decimals);

}  // namespace pf::bench

/*
 * Prints a result as one tab-separated line, blanking characters in its texts that would break the
 * columns.
 */
#include "support/result_row.hpp"

#include <cstdio>

namespace pf::bench {

static std::string cell(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '|') c = ' ';
  return text;
}

void print_row(const ResultRow& row) {
  std::printf("row\t%s\t%s\t%s\t%s\t%s\n", cell(row.benchmark).c_str(), cell(row.measure).c_str(),
              cell(row.value).c_str(), cell(row.goal).c_str(), cell(row.verdict).c_str());
  // Piped output is fully buffered, so without this a later crash could lose finished rows.
  std::fflush(stdout);
}

const char* verdict(bool met) {
  return met ? "met" : "NOT met";
}

// For example, fixed(3.14159, 2) gives "3.14".
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace pf::bench

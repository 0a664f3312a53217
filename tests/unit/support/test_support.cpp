/*
 * Counts lines by exact, case-sensitive substring search; a line holding the part twice counts
 * once.
 */
#include "test_support.hpp"

#include <algorithm>

namespace pf::test {

int count_holding(const std::vector<std::string>& lines, std::string_view part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const std::string& l) {
    return l.find(part) != std::string::npos;
  }));
}

}  // namespace pf::test

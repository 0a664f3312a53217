/*
 * Scans the status file afresh on each call; a file that cannot be opened yields no lines and so
 * gives -1, like a missing key.
 */
#include "support/process_memory.hpp"

#include <fstream>
#include <string>

namespace pf::bench {

static long status_kb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  // The number parse skips leading blanks and stops at the unit.
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(key + ":")) return std::stol(line.substr(key.size() + 1));
  return -1;
}

long resident_kb() {
  return status_kb("VmRSS");
}
long peak_resident_kb() {
  return status_kb("VmHWM");
}

}  // namespace pf::bench

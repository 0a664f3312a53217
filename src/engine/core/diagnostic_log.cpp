#include "engine/core/diagnostic_log.hpp"

#include <spdlog/spdlog.h>

namespace pf {

// A long unattended run must not grow without bound when nobody dumps.
static constexpr size_t kMaxKept = 20000;

void DiagnosticLog::write(uint64_t frame, std::string_view text) {
  spdlog::info("{}", text);
  if (lines_.size() >= kMaxKept) lines_.erase(lines_.begin(), lines_.begin() + kMaxKept / 2);
  lines_.push_back({frame, std::string(text)});
}

std::vector<DiagnosticLog::Line> DiagnosticLog::take() {
  std::vector<Line> out;
  out.swap(lines_);
  return out;
}

}  // namespace pf

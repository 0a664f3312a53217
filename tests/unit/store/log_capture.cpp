/*
 * Adds a ring-buffer sink to spdlog's default logger, reads it back by level and removes it on
 * destruction, so the default logger must stay the same one in between.
 */
#include "log_capture.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace pf::store::test {

// Beyond this many messages, of whatever level, the oldest are dropped.
static constexpr size_t kKeptLines = 256;

LogCapture::LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kKeptLines)) {
  spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::lines(spdlog::level::level_enum level) const {
  std::vector<std::string> result;
  for (const auto& message : sink_->last_raw()) {
    if (message.level == level) result.emplace_back(message.payload.data(), message.payload.size());
  }
  return result;
}

}  // namespace pf::store::test

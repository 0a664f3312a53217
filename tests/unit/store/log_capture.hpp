#pragma once

#include <spdlog/common.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>
#include <string>
#include <vector>

namespace pf::store::test {

// Records what the default logger writes while the object lives, so a case can check its log lines.
class LogCapture {
 public:
  // Attaches a recording sink to the default logger.
  LogCapture();
  // Detaches the sink.
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The messages logged at exactly `level`, oldest first.
  std::vector<std::string> lines(spdlog::level::level_enum level) const;

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace pf::store::test

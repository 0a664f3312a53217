#pragma once
// The game's diagnostic lines: written to the log and kept for the state dump.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class DiagnosticLog {
 public:
  struct Line {
    uint64_t frame;
    std::string text;
  };
  // Writes a line (info level) and keeps it until the next take().
  void write(uint64_t frame, std::string_view text);
  // The lines since the last take(), oldest first.
  std::vector<Line> take();
  // Lines kept so far.
  const std::vector<Line>& pending() const { return lines_; }

 private:
  std::vector<Line> lines_;
};

}  // namespace pf

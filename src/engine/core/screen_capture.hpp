#pragma once
// Screen capture to a PNG file, at a whole multiple of the screen size, written after the frame is
// drawn. The renderer installs the real one; a run without a display keeps the requests only.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/system_set.hpp"

namespace pf {

class ScreenCapture : public System {
 public:
  // Asks for a PNG of this frame at `factor` times the screen's width and height.
  virtual void capture(const std::filesystem::path& file, int factor) = 0;
};

// What a headless run does with capture requests: it has no frame to capture, so it says so once
// per request and keeps the request for the dump.
class NoDisplayCapture final : public ScreenCapture {
 public:
  void capture(const std::filesystem::path& file, int factor) override;
  std::vector<std::string> requests;  // the files asked for
};

}  // namespace pf

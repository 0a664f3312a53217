/*
 * Without a display, a capture request writes no image: it is logged and its path kept.
 */
#include "engine/core/screen_capture.hpp"

#include <spdlog/spdlog.h>

namespace pf {

void NoDisplayCapture::capture(const std::filesystem::path& file, int factor) {
  spdlog::warn("screenshot {} (x{}) not taken: this run has no display", file.string(), factor);
  requests.push_back(file.string());
}

}  // namespace pf

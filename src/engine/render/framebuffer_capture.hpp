#pragma once
// Screen capture in a window run: the frame is drawn again into an offscreen framebuffer of a whole
// multiple of the screen size (every module redraws into it: the 3D scene, then the GUI's replayed
// draw data), read back and written as a PNG. A request made during a frame is taken when the frame
// ends, so the picture is that frame; a request made between frames (a script's screenshot) is
// taken at once, of the scene as it stands.

#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/screen_capture.hpp"

namespace pf {

class Engine;

class FramebufferCapture final : public ScreenCapture {
 public:
  // Most times the screen size a capture may be.
  static constexpr int kMaxFactor = 8;

  explicit FramebufferCapture(Engine& engine) : engine_(engine) {}
  ~FramebufferCapture() override;

  // Asks for a PNG of `factor` times the screen's width and height (1..kMaxFactor).
  void capture(const std::filesystem::path& file, int factor) override;
  // A frame began: requests wait for its end.
  void frame_began() { in_frame_ = true; }
  // The frame was drawn: takes the requests made during it.
  void frame_ended();
  // Files written so far (for tests and the log).
  const std::vector<std::string>& written() const { return written_; }

 private:
  struct Request {
    std::filesystem::path file;
    int factor = 1;
  };
  void take(const Request& r);
  bool ensure_target(int width, int height);
  void release_target();

  Engine& engine_;
  bool in_frame_ = false;
  std::vector<Request> pending_;
  std::vector<std::string> written_;
  // The offscreen target: multisampled like the window when it is, resolved into a plain one to read.
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  GLuint resolve_fbo_ = 0, resolve_colour_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace pf

#pragma once
// The edge of the window tests: an SDL window with a GL 3.3 core or GLES 3.0 context, whose mouse
// events are fed to the engine's Input as the game's window platform does.

#include <SDL.h>

#include <array>
#include <string>

namespace pf {
class Input;
}

namespace pf::e2e {

class TestWindow {
 public:
  // Opens a w x h window at the top-left of the display with a current context.
  TestWindow(int w, int h, bool gles);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  // False (with the reason in why()) when the window or context could not be made.
  bool ok() const { return context_ != nullptr; }
  const std::string& why() const { return why_; }
  // The X11 window id, for xdotool.
  unsigned long x11_id() const;
  // Feeds pending mouse events to the input.
  void pump(Input& input);
  // Clears the frame to the given colour (the 3D pass's job in the game).
  void clear(float r, float g, float b);
  // The RGBA of a pixel of the frame drawn, pixels from the top-left.
  std::array<unsigned char, 4> pixel(int x, int y) const;
  // Pixels of a rectangle whose channels are all above `level`.
  int bright_pixels(int x, int y, int w, int h, int level) const;
  void swap();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int w_, h_;
  std::string why_;
};

}  // namespace pf::e2e

/*
 * Opens an SDL window with a GL context, passes its left-button and motion events to the engine's
 * input, and reads drawn pixels back for checks. A frame goes pump, clear, draw, pixel reads, then
 * swap. The reads come before the swap because the back buffer's contents are undefined after it.
 */
#include "test_window.hpp"

#include <SDL_syswm.h>
#include <epoxy/gl.h>

#include <vector>

#include "engine/input/input.hpp"

namespace pf::e2e {

// Each failure stores its reason and returns with the context still null, which is what ok()
// tests.
TestWindow::TestWindow(int w, int h, bool gles) : w_(w), h_(h) {
  // Video stays up for the whole test program: the GL driver is then never unloaded, and what it
  // keeps until exit is still known by name to the leak checker (see tests/lsan.supp).
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why_ = std::string("no video: ") + SDL_GetError();
    return;
  }
  // SDL applies these attributes when it creates the window and context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  window_ = SDL_CreateWindow("gui window test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!window_) {
    why_ = std::string("no window: ") + SDL_GetError();
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    why_ = std::string(gles ? "no GLES 3.0 context: " : "no GL 3.3 core context: ") + SDL_GetError();
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Let the window be mapped before anything clicks on it.
  for (int i = 0; i < 20; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
}

// The context goes before its window; the video subsystem is left running for the next test.
TestWindow::~TestWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

unsigned long TestWindow::x11_id() const {
  SDL_SysWMinfo info;
  // SDL requires the caller's version in the struct before it fills it in.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

void TestWindow::pump(Input& input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_MOUSEMOTION) {
      input.feed_pointer_move(Vec2(e.motion.x, e.motion.y));
    } else if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
               e.button.button == SDL_BUTTON_LEFT) {
      input.feed_pointer_button(e.type == SDL_MOUSEBUTTONDOWN, Vec2(e.button.x, e.button.y));
    }
  }
}

void TestWindow::clear(float r, float g, float b) {
  glViewport(0, 0, w_, h_);
  glClearColor(r, g, b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::array<unsigned char, 4> TestWindow::pixel(int x, int y) const {
  std::array<unsigned char, 4> p{};
  // GL counts rows from the bottom: in a window 640 high, y = 480 from the top is row 159.
  glReadPixels(x, h_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return p;
}

int TestWindow::bright_pixels(int x, int y, int w, int h, int level) const {
  std::vector<unsigned char> px(static_cast<size_t>(w * h * 4));
  // The read starts at the rectangle's bottom row: y = 560 and h = 40 in a 640 high window give
  // row 40.
  glReadPixels(x, h_ - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  int n = 0;
  for (size_t i = 0; i < px.size(); i += 4)
    if (px[i] > level && px[i + 1] > level && px[i + 2] > level) ++n;
  return n;
}

void TestWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace pf::e2e

#pragma once
// The window of an interactive or scripted run: an SDL2 window (portrait, resizable, aware of
// high-density displays, vsync) with an OpenGL 3.3 core or OpenGL ES 3.0 context current on the
// main thread. Its events become input; the engine's screen size is the drawable size in pixels,
// kept up to date on every resize. F11 switches fullscreen on and off.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/platform.hpp"
#include "engine/app/run_options.hpp"
#include "engine/app/sdl_events.hpp"

namespace pf {

class WindowPlatform final : public Platform {
 public:
  // Opens the window and its GL context (ES with options.gles); null with a one-line `error` when
  // there is no display or no suitable GL.
  static std::unique_ptr<WindowPlatform> open(const RunOptions& options, std::string& error);
  ~WindowPlatform() override;
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  // Platform: gives the engine the drawable size before the first scene.
  void start(Engine& engine) override;
  bool pump_events(Engine& engine, Input& input) override;
  float frame_seconds() override;
  void present() override;
  bool has_display() const override { return true; }
  // SDL's URL call: the system's browser.
  void open_url(const std::string& url) override;

  // The SDL window (for the GUI's platform needs).
  SDL_Window* window() const { return window_; }
  // True when the context is OpenGL ES.
  bool gles() const { return gles_; }
  // Switches between fullscreen on the window's display and the window at its last windowed size.
  void toggle_fullscreen();

 private:
  WindowPlatform() = default;
  void update_size(Engine& engine);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool gles_ = false;
  const char* through_ = "";  // on X11, the GL library the context came through: " through EGL" or " through GLX"
  SdlEvents events_;
  int drawable_w_ = 0, drawable_h_ = 0;
  int windowed_w_ = 0, windowed_h_ = 0;  // the window's size out of fullscreen, screen coordinates
  uint64_t last_counter_ = 0;
};

}  // namespace pf

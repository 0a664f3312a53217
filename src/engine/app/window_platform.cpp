#include "engine/app/window_platform.hpp"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/app/gl_driver_warmup.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace pf {

// The window's size: the asked-for size, shrunk (keeping its shape) to fit the display's usable area.
static void fit_to_display(int& w, int& h) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const double scale = std::min({1.0, static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h});
  w = std::max(1, static_cast<int>(w * scale));
  h = std::max(1, static_cast<int>(h * scale));
}

// Mesa's llvmpipe and softpipe, Google's SwiftShader, and the like: drawing on the CPU.
static bool software_renderer(const char* renderer) {
  if (!renderer) return false;
  const std::string r = renderer;
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "GDI Generic"})
    if (r.find(name) != std::string::npos) return true;
  return false;
}

static void set_context_attributes(bool gles, int samples) {
  SDL_GL_ResetAttributes();
  if (gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// SDL's video, on a driver that shows a window; false with `error` and nothing left open when
// there is none.
static bool open_video(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display could be opened (") + SDL_GetError() +
            "); run with --headless, or under a virtual display such as xvfb-run";
    return false;
  }
  // With no display SDL falls back to its offscreen driver: the game would run in a window nobody
  // can see or close. Only someone who asks for that driver by name gets it.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display could be opened (only SDL's invisible \"" + std::string(driver) +
            "\" driver is there); run with --headless, or under a virtual display such as xvfb-run";
    return false;
  }
  return true;
}

std::unique_ptr<WindowPlatform> WindowPlatform::open(const RunOptions& options, std::string& error) {
  // On X11 the context comes through EGL rather than GLX: SDL's GLX path makes and drops a
  // context of its own to read the extensions and walks every GLX config, which on Mesa's
  // software renderer is a third of opening the window. SDL_VIDEO_X11_FORCE_EGL=0 in the
  // environment keeps GLX; a system whose EGL cannot make the window falls back to it below.
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
  // The GL driver loads beside SDL's opening of the display; the warm-up's own display is let go
  // when this returns, once the window's context holds the driver.
  GlDriverWarmup warmup;
  if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) warmup.start();
  if (!open_video(error)) return nullptr;
  warmup.join();  // one EGL set-up at a time
  std::unique_ptr<WindowPlatform> p(new WindowPlatform());
  p->gles_ = options.gles;
  const char* profile = options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
  int w = options.width, h = options.height;
  fit_to_display(w, h);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The window and its context with `samples` per pixel (0: none); false, with nothing left open,
  // when either cannot be made.
  auto make = [&](int samples) {
    set_context_attributes(options.gles, samples);
    p->window_ = SDL_CreateWindow("Pinfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (p->window_) p->context_ = SDL_GL_CreateContext(p->window_);
    if (p->context_) return true;
    if (p->window_) SDL_DestroyWindow(p->window_);
    p->window_ = nullptr;
    return false;
  };
  auto unmake = [&p] {
    SDL_GL_DeleteContext(p->context_);
    SDL_DestroyWindow(p->window_);
    p->context_ = nullptr;
    p->window_ = nullptr;
  };
  // Smooth edges on a GPU that offers them. A software rasterizer would pay for every sample of
  // every pixel (more than the rest of a frame costs), so it keeps the plain framebuffer it was
  // first given; a GPU's window is made again with four samples, which takes it moments.
  bool made = make(0);
  if (!made && SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0 &&
      SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    // SDL chooses between EGL and GLX when it loads the GL library, which the failed window let
    // go: the next window loads it again on GLX, on the same connection to the display.
    spdlog::info("no window through EGL ({}); trying GLX", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
    made = make(0);
  }
  if (made) {
    SDL_GL_MakeCurrent(p->window_, p->context_);
    if (!software_renderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))) {
      unmake();
      if (!make(4)) make(0);
    }
  }
  if (!p->window_ || !p->context_) {
    error = std::string("no window with an ") + profile + " context could be made (" + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_MakeCurrent(p->window_, p->context_);
  const int version = epoxy_gl_version();
  const bool desktop = epoxy_is_desktop_gl();
  if ((options.gles && (desktop || version < 30)) || (!options.gles && (!desktop || version < 33))) {
    error = std::string("the GL context is not ") + profile + " (version " + std::to_string(version / 10) +
            "." + std::to_string(version % 10) + ")";
    return nullptr;
  }
  // Adaptive vsync tears a late frame instead of halving the rate; plain vsync where it is missing.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  SDL_StartTextInput();
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
    p->through_ = SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) ? " through EGL" : " through GLX";
  p->windowed_w_ = w;
  p->windowed_h_ = h;
  p->last_counter_ = SDL_GetPerformanceCounter();
  return p;
}

WindowPlatform::~WindowPlatform() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowPlatform::start(Engine& engine) {
  // Said here, once the run's log is set up, so that it reaches the log file too.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  spdlog::info("window {}x{}{}: {} ({})", w, h, through_, reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  update_size(engine);
}

void WindowPlatform::update_size(Engine& engine) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  if (dw <= 0 || dh <= 0) return;  // minimised: keep the last size
  events_.set_sizes(ww, wh, dw, dh);
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
    windowed_w_ = ww;
    windowed_h_ = wh;
  }
  if (dw != drawable_w_ || dh != drawable_h_) {
    drawable_w_ = dw;
    drawable_h_ = dh;
    engine.set_screen_size(dw, dh);
    spdlog::debug("screen {}x{} pixels", dw, dh);
  }
}

bool WindowPlatform::pump_events(Engine& engine, Input& input) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      open = false;
    } else if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_size(engine);
    } else if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_F11) {
      if (e.type == SDL_KEYDOWN && !e.key.repeat) toggle_fullscreen();
    } else {
      events_.feed(e, input, engine.is_mobile());
    }
  }
  // A change of display density resizes the drawable without a size event of its own.
  update_size(engine);
  return open;
}

void WindowPlatform::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    spdlog::warn("fullscreen cannot be switched: {}", SDL_GetError());
    return;
  }
  // Without a window manager nothing gives the window its old size back, so it is asked for.
  if (full) SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
  spdlog::debug("fullscreen {}", full ? "off" : "on");
}

float WindowPlatform::frame_seconds() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double dt =
      static_cast<double>(now - last_counter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  last_counter_ = now;
  return static_cast<float>(dt);
}

void WindowPlatform::present() {
  SDL_GL_SwapWindow(window_);
}

void WindowPlatform::open_url(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace pf

#include "engine/app/gl_driver_warmup.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

namespace pf {

void GlDriverWarmup::start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] {
    load();
    SDL_TLSCleanup();  // SDL keeps an error buffer for every thread that calls it; this one ends here
  });
}

void GlDriverWarmup::load() {
  // Kept loaded for the run: the window's context uses it too, and unloading it would unload the
  // driver's vendor library with memory it keeps to the end.
  void* const egl = SDL_LoadObject("libEGL.so.1");
  if (!egl) return;
  const auto get_display =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(SDL_LoadFunction(egl, "eglGetPlatformDisplay"));
  const auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(SDL_LoadFunction(egl, "eglInitialize"));
  terminate_ = SDL_LoadFunction(egl, "eglTerminate");
  if (!get_display || !initialize || !terminate_) return;
  EGLDisplay display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !initialize(display, &major, &minor)) return;
  display_ = display;
  loaded_ = true;
}

bool GlDriverWarmup::join() {
  if (thread_.joinable()) thread_.join();
  return loaded_;
}

GlDriverWarmup::~GlDriverWarmup() {
  join();
  if (display_) reinterpret_cast<PFNEGLTERMINATEPROC>(terminate_)(display_);
}

}  // namespace pf

#pragma once
// Loads the GL driver on a thread of its own while SDL opens the display: mapping and relocating a
// Mesa driver (and, for its software renderer, LLVM) is a good part of a window's start, and needs
// no window. The thread opens an EGL display of its own on Mesa's surfaceless platform, which
// loads the same driver the window's context will use; once the window's context is made (the
// driver then stays loaded for it) that display is let go. Where EGL or its surfaceless platform
// is missing nothing happens, and the window's set-up loads its driver as it would have.

#include <thread>

namespace pf {

class GlDriverWarmup {
 public:
  GlDriverWarmup() = default;
  // Lets the warm-up's display go (waiting for the thread first).
  ~GlDriverWarmup();
  GlDriverWarmup(const GlDriverWarmup&) = delete;
  GlDriverWarmup& operator=(const GlDriverWarmup&) = delete;

  // Starts loading on a thread of its own.
  void start();
  // Waits for the loading to end; true when it loaded a driver.
  bool join();

 private:
  // The thread's work: libEGL, a surfaceless display, initialized.
  void load();

  std::thread thread_;
  void* display_ = nullptr;    // the thread's surfaceless display, initialized
  void* terminate_ = nullptr;  // eglTerminate
  bool loaded_ = false;
};

}  // namespace pf

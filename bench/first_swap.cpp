// Preloaded into another SDL program (the yardstick game) so that its start-up is measured as ours
// is: at its first SDL_GL_SwapWindow it writes "first frame presented at SECONDS" (wall-clock
// seconds since the epoch) to standard error, the line Pinfall logs at debug level, and then ends
// the program, as `--quit-after-frames 1` ends ours after its first frame.
//   LD_PRELOAD=build-bench/bench/libpinfall_first_swap.so neverball
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (real) real(window);
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(stderr, "first frame presented at %.6f\n", now);
  std::fflush(stderr);
  // No exit handlers: the program's own shutdown is no part of its start-up.
  _exit(0);
}

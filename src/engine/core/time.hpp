#pragma once
// Frame time, scaled time and the time scale. The scale is applied once, here, when a frame begins.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pf {

struct Time {
  uint64_t frame = 0;        // frames begun since the program started
  float delta = 0;           // scaled seconds of this frame
  float unscaled_delta = 0;  // real (or fixed) seconds of this frame
  double time = 0;           // scaled seconds since the program started
  double unscaled_time = 0;  // unscaled seconds since the program started
  float time_scale = 1;      // 0 freezes physics, waits and clips; 1 is normal speed

  // Begins a frame that lasted dt unscaled seconds. Its scaled time is at most max_delta: no more
  // than the physics can simulate in one frame, so waits, clips and physics keep one clock.
  void begin_frame(float dt, float max_delta = std::numeric_limits<float>::infinity()) {
    ++frame;
    unscaled_delta = dt;
    delta = std::min(dt * time_scale, max_delta);
    time += delta;
    unscaled_time += dt;
  }
};

}  // namespace pf

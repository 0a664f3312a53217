#pragma once
// Frame time, scaled time and the time scale. The scale is applied once, here, when a frame begins.

#include <cstdint>

namespace pf {

struct Time {
  uint64_t frame = 0;        // frames begun since the program started
  float delta = 0;           // scaled seconds of this frame
  float unscaled_delta = 0;  // real (or fixed) seconds of this frame
  double time = 0;           // scaled seconds since the program started
  double unscaled_time = 0;  // unscaled seconds since the program started
  float time_scale = 1;      // 0 freezes physics, waits and clips; 1 is normal speed

  // Begins a frame that lasted dt unscaled seconds.
  void begin_frame(float dt) {
    ++frame;
    unscaled_delta = dt;
    delta = dt * time_scale;
    time += delta;
    unscaled_time += dt;
  }
};

}  // namespace pf

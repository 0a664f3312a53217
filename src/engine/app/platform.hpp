#pragma once
// The platform a run uses for its events, frame time and presentation: a window or nothing.

#include <string>

namespace pf {

class Engine;
class Input;

class Platform {
 public:
  virtual ~Platform() = default;
  // Called once during set-up, after the engine's screen size is set from the options and before
  // the first scene: a window gives the engine its drawable size.
  virtual void start(Engine& /*engine*/) {}
  // Turns the platform's pending events into input; false when the user closed the window.
  virtual bool pump_events(Engine& engine, Input& input) = 0;
  // The real seconds since the previous frame (a window), or 0 when the run has no clock of its own.
  virtual float frame_seconds() = 0;
  // Shows the drawn frame.
  virtual void present() = 0;
  // True when frames are drawn.
  virtual bool has_display() const = 0;
  // Opens a web address in the platform's browser (nothing without a window).
  virtual void open_url(const std::string& /*url*/) {}
};

// A run without a window: no events of its own, nothing drawn.
class HeadlessPlatform final : public Platform {
 public:
  bool pump_events(Engine&, Input&) override { return true; }
  float frame_seconds() override { return 0; }
  void present() override {}
  bool has_display() const override { return false; }
};

}  // namespace pf

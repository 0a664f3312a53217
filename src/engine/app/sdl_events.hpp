#pragma once
// SDL's input events as Input feeds: the mouse and its left button (the pointer and "Fire1"),
// fingers (touches), keys (SDL key codes, the phone's back button as 27) and typed text, all in
// drawable pixels from the top-left corner.

#include <SDL.h>

#include <vector>

#include "engine/core/math.hpp"

namespace pf {

class Input;

class SdlEvents {
 public:
  // The window's size in screen coordinates and its drawable size in pixels (they differ on
  // high-density displays); mouse positions are scaled from one to the other.
  void set_sizes(int window_w, int window_h, int drawable_w, int drawable_h);
  // Feeds one event to the input; false when it is not an input event. On a phone (`mobile`) the
  // mouse events SDL makes up from touches are dropped, because Input turns the first touch into
  // the pointer itself.
  bool feed(const SDL_Event& event, Input& input, bool mobile);

 private:
  int touch_id(SDL_FingerID finger, bool allocate);
  void release(SDL_FingerID finger);

  Vec2 mouse_scale_{1, 1};
  Vec2 drawable_{720, 1280};
  // Fingers by their small touch id (the slot index): the first finger down is 0, the next 1, ...
  struct Slot {
    SDL_FingerID finger = 0;
    bool used = false;
  };
  std::vector<Slot> fingers_;
};

}  // namespace pf

/*
 * Translates SDL events into Input calls, one event per feed(). Mouse positions are scaled from
 * window coordinates and finger positions from SDL's 0..1 range, both to drawable pixels, so
 * set_sizes() has to follow every resize. Fingers pass through a slot table that gives each a
 * small id from its first event to its lift.
 */
#include "engine/app/sdl_events.hpp"

#include "engine/input/input.hpp"

namespace pf {

void SdlEvents::set_sizes(int window_w, int window_h, int drawable_w, int drawable_h) {
  drawable_ = Vec2(static_cast<float>(drawable_w), static_cast<float>(drawable_h));
  // An axis with no window size keeps scale 1 instead of dividing by zero. A window 400 wide with
  // a drawable 800 wide gives 2, so mouse x 100 becomes 200.
  mouse_scale_ = Vec2(window_w > 0 ? drawable_.x / static_cast<float>(window_w) : 1.0f,
                      window_h > 0 ? drawable_.y / static_cast<float>(window_h) : 1.0f);
}

int SdlEvents::touch_id(SDL_FingerID finger, bool allocate) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].used && fingers_[i].finger == finger) return static_cast<int>(i);
  if (!allocate) return -1;
  // A free slot is reused before the table grows: with fingers in 0 and 1, lifting the first and
  // putting down another gives the new one id 0.
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (!fingers_[i].used) {
      fingers_[i] = {finger, true};
      return static_cast<int>(i);
    }
  fingers_.push_back({finger, true});
  return static_cast<int>(fingers_.size() - 1);
}

void SdlEvents::release(SDL_FingerID finger) {
  for (auto& s : fingers_)
    if (s.used && s.finger == finger) s.used = false;
}

bool SdlEvents::feed(const SDL_Event& e, Input& input, bool mobile) {
  auto mouse = [this](int x, int y) {
    return Vec2(static_cast<float>(x) * mouse_scale_.x, static_cast<float>(y) * mouse_scale_.y);
  };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (mobile && e.motion.which == SDL_TOUCH_MOUSEID) return true;
      input.feed_pointer_move(mouse(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (mobile && e.button.which == SDL_TOUCH_MOUSEID) return true;
      if (e.button.button == SDL_BUTTON_LEFT)
        input.feed_pointer_button(e.type == SDL_MOUSEBUTTONDOWN, mouse(e.button.x, e.button.y));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vec2 p(e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y);
      // A finger already down when the window appeared is new to us at its first move.
      const bool known = touch_id(e.tfinger.fingerId, false) >= 0;
      // Must follow the `known` lookup, since this call may add the finger. A lift never
      // allocates, so a finger first heard of at its lift gets -1 and is ignored.
      const int id = touch_id(e.tfinger.fingerId, e.type != SDL_FINGERUP);
      if (id < 0) return true;
      TouchPhase phase = TouchPhase::Moved;
      if (e.type == SDL_FINGERDOWN || !known) phase = TouchPhase::Began;
      if (e.type == SDL_FINGERUP) phase = TouchPhase::Ended;
      input.feed_touch(id, phase, p);
      // Freed only after the Ended touch is fed, which still needs the finger's id.
      if (e.type == SDL_FINGERUP) release(e.tfinger.fingerId);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key is one press, whatever the keyboard's repeat does.
      if (e.key.repeat) return true;
      const int code =
          e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ? kBackKey : static_cast<int>(e.key.keysym.sym);
      input.feed_key(code, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_TEXTINPUT:
      input.feed_text(e.text.text);
      return true;
    default:
      return false;
  }
}

}  // namespace pf

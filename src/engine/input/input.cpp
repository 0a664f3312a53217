/*
 * Queues input events and turns them into per-frame state. The feed calls only append to queue_;
 * begin_frame() first clears last frame's edges, text and wheel, then hands events to apply() in
 * order until one is refused. A refused event stays at the front and holds back those behind it,
 * so their order is kept. Touch events go through apply_touch(), which may also drive the pointer
 * and then shares the button_changed_ guard with the real button.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace pf {

static bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

bool Input::key_down(int code) const { return contains(keys_down_, code) && !contains(keys_claimed_, code); }
bool Input::key_held(int code) const { return contains(keys_held_, code) && !contains(keys_claimed_, code); }
bool Input::key_up(int code) const { return contains(keys_up_, code) && !contains(keys_claimed_, code); }

// The key must be held: one already released this frame is not claimed. begin_frame() drops claims
// of keys no longer held before it applies new events, so the frame that brings the key up still
// hides it.
void Input::claim_key(int code) {
  if (contains(keys_held_, code) && !contains(keys_claimed_, code)) keys_claimed_.push_back(code);
}

static Input::Event event(Input::Kind kind, Vec2 position = Vec2(0)) {
  Input::Event e;
  e.kind = kind;
  e.position = position;
  return e;
}

void Input::feed_pointer_move(Vec2 position) { queue_.push_back(event(Kind::PointerMove, position)); }

void Input::feed_pointer_button(bool down, Vec2 position) {
  Event e = event(Kind::PointerButton, position);
  e.down = down;
  queue_.push_back(e);
}

void Input::feed_touch(int id, TouchPhase phase, Vec2 position) {
  Event e = event(Kind::Touch, position);
  e.code = id;
  e.phase = phase;
  queue_.push_back(e);
}

void Input::feed_key(int code, bool down) {
  Event e = event(Kind::Key);
  e.code = code;
  e.down = down;
  queue_.push_back(e);
}

void Input::feed_text(std::string_view utf8) {
  Event e = event(Kind::Text);
  e.text = utf8;
  queue_.push_back(e);
}

void Input::feed_wheel(Vec2 notches) { queue_.push_back(event(Kind::Wheel, notches)); }

void Input::begin_frame() {
  // Last frame's edges are over; ended touches are gone; the rest stand still until they move.
  down_ = up_ = button_changed_ = false;
  // A claim lasts through the frame its key went up, and ends there.
  std::erase_if(keys_claimed_, [this](int code) { return !contains(keys_held_, code); });
  keys_down_.clear();
  keys_up_.clear();
  text_.clear();
  wheel_ = Vec2(0);
  touched_this_frame_.clear();
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = Vec2(0);
  }
  while (!queue_.empty()) {
    if (!apply(queue_.front())) break;
    queue_.pop_front();
  }
}

bool Input::apply(const Event& e) {
  switch (e.kind) {
    case Kind::PointerMove:
      pointer_ = e.position;
      return true;
    case Kind::PointerButton:
      if (e.down == held_) return true;  // no change
      // A second change in one frame waits: press, release, press queued together take three
      // frames.
      if (button_changed_) return false;
      button_changed_ = true;
      pointer_ = e.position;
      held_ = e.down;
      (e.down ? down_ : up_) = true;
      return true;
    case Kind::Key:
      // A repeated press of a held key, or a release of one not held, is consumed without an edge.
      if (e.down == contains(keys_held_, e.code)) return true;
      if (contains(keys_down_, e.code) || contains(keys_up_, e.code)) return false;
      if (e.down) {
        keys_held_.push_back(e.code);
        keys_down_.push_back(e.code);
      } else {
        std::erase(keys_held_, e.code);
        keys_up_.push_back(e.code);
      }
      return true;
    case Kind::Text:
      text_ += e.text;
      return true;
    case Kind::Wheel:
      // For wheel events position carries notches, and several in one frame add up.
      wheel_ += e.position;
      return true;
    case Kind::Touch: {
      bool conflict = false;
      apply_touch(e.code, e.phase, e.position, conflict);
      return !conflict;
    }
  }
  return true;
}

// Sets conflict, leaving the touch state as it was, when the event must wait; apply() turns that
// into a refusal.
void Input::apply_touch(int id, TouchPhase phase, Vec2 position, bool& conflict) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
  const bool seen = contains(touched_this_frame_, id);
  const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  if (phase == TouchPhase::Began) {
    if (it != touches_.end()) {
      conflict = true;  // the old finger with this id must end first
      return;
    }
    touches_.push_back({id, TouchPhase::Began, position, Vec2(0)});
  } else {
    if (it == touches_.end()) return;  // a finger we never saw go down
    // A finger that began this frame moves or lifts in the next, and a lift comes in a frame of its
    // own, so every phase is seen by one frame.
    if (seen && (it->phase == TouchPhase::Began || ending)) {
      conflict = true;
      return;
    }
    if (ending) {
      it->delta += position - it->position;
      it->position = position;
      it->phase = phase;
    } else if (position != it->position) {
      // Moves add up within a frame: going from x 10 to 14 to 20 gives a delta of 10.
      it->delta += position - it->position;
      it->position = position;
      it->phase = TouchPhase::Moved;
    }
  }
  touched_this_frame_.push_back(id);

  if (!touch_drives_pointer_) return;
  // One finger at a time drives the pointer: a further finger, or a touch while the button is
  // held, leaves it alone.
  if (phase == TouchPhase::Began && pointer_touch_ < 0 && !held_) {
    if (button_changed_) {
      // The Began branch has just pushed this touch, so it is the last element. Without the undo,
      // the retry next frame would find its own id taken and block the queue.
      touches_.pop_back();  // undo: the pointer's edge belongs to the next frame
      std::erase(touched_this_frame_, id);
      conflict = true;
      return;
    }
    pointer_touch_ = id;
    pointer_ = position;
    held_ = down_ = button_changed_ = true;
  } else if (id == pointer_touch_) {
    pointer_ = position;
    if (ending) {
      held_ = false;
      up_ = button_changed_ = true;
      // Frees the pointer, so the next finger to go down can drive it.
      pointer_touch_ = -1;
    }
  }
}

}  // namespace pf

#pragma once
// Touches, the pointer and its primary button "Fire1", keys and typed text, as the components read
// them during a frame. Fed by SDL events, by a script or by the demo bowler through the same calls;
// events queued between frames take effect when the next frame begins.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/engine.hpp"

namespace pf {

// Touch phase codes as the game reads them.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen this frame.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  // pixels from the top-left corner of the screen
  Vec2 delta{0};     // movement since the previous frame, pixels
};

// The key code of the back key (Escape on a keyboard, the back button on a phone).
inline constexpr int kBackKey = 27;

class Input : public FrameInput {
 public:
  // FrameInput: what the engine's frame needs of the pointer.
  Vec2 pointer() const override { return pointer_; }
  bool pointer_went_down() const override { return down_; }
  bool pointer_went_up() const override { return up_; }

  // Touches this frame, in the order their fingers went down.
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  // Pointer position in pixels from the top-left corner.
  Vec2 pointer_position() const { return pointer_; }
  // The primary button: went down this frame, is held, went up this frame. Only "Fire1" exists.
  bool button_down(std::string_view button = "Fire1") const { return button == "Fire1" && down_; }
  bool button_held(std::string_view button = "Fire1") const { return button == "Fire1" && held_; }
  bool button_up(std::string_view button = "Fire1") const { return button == "Fire1" && up_; }
  // True when the GUI has the pointer this frame (a GUI control, or a screen image that takes
  // pointer events, is under it): a press then belongs to the GUI, not to the game world.
  bool pointer_taken() const { return pointer_taken_; }
  void set_pointer_taken(bool taken) override { pointer_taken_ = taken; }
  // Keys by code (SDL key codes: letters are their lower-case character, back is 27). A claimed
  // key reads as untouched.
  bool key_down(int code) const;
  bool key_held(int code) const;
  bool key_up(int code) const;
  // Takes the key's current press for the caller (something over the game, such as a full-screen
  // advert): from now until the frame it goes up, key_down, key_held and key_up read false for it.
  // A key that is not held is left alone. The next press is everyone's again.
  void claim_key(int code);
  // Text typed this frame (UTF-8).
  const std::string& typed_text() const { return text_; }
  // Mouse wheel turned this frame, in notches (y > 0: away from the user, x > 0: to the right).
  Vec2 wheel() const { return wheel_; }

  // On a phone the first touch also drives the pointer and its button, as SDL does.
  void set_touch_drives_pointer(bool on) { touch_drives_pointer_ = on; }

  // Feeding: each call queues an event for the next frame.
  void feed_pointer_move(Vec2 position);
  void feed_pointer_button(bool down, Vec2 position);
  void feed_touch(int id, TouchPhase phase, Vec2 position);
  void feed_key(int code, bool down);
  void feed_text(std::string_view utf8);
  void feed_wheel(Vec2 notches);
  // Events waiting for a later frame.
  size_t queued() const { return queue_.size(); }

  // Applies queued events for the frame that begins. An event that would undo a change already
  // made this frame (a press and its release, a key down and up) waits for the next frame, so every
  // edge is seen by one whole frame.
  void begin_frame() override;

 public:
  // A queued event (public so the feeding helpers in the source can build one).
  enum class Kind { PointerMove, PointerButton, Touch, Key, Text, Wheel };
  struct Event {
    Kind kind = Kind::PointerMove;
    Vec2 position{0};
    bool down = false;
    int code = 0;  // key code or touch id
    TouchPhase phase = TouchPhase::Began;
    std::string text;
  };

 private:
  bool apply(const Event& e);  // false when the event must wait for the next frame
  void apply_touch(int id, TouchPhase phase, Vec2 position, bool& conflict);

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<int> touched_this_frame_;
  Vec2 pointer_{0};
  bool down_ = false, held_ = false, up_ = false;
  bool button_changed_ = false;
  std::vector<int> keys_held_, keys_down_, keys_up_;
  std::vector<int> keys_claimed_;  // held keys whose press was claimed (see claim_key)
  std::string text_;
  Vec2 wheel_{0};
  bool touch_drives_pointer_ = false;
  bool pointer_taken_ = false;
  int pointer_touch_ = -1;  // the touch driving the pointer
};

}  // namespace pf

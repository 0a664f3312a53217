#pragma once
// Timed sequences: C++20 coroutines that wait in scaled time.
//   Sequence resetball() { co_await wait_seconds(4); ... }
//   start(resetball());   // runs at once up to the first wait
// Each start is independent; a sequence ends with the component that started it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

namespace pf {

class Component;
class SequenceScheduler;

// A timed sequence not yet started (or already handed to the scheduler).
class Sequence {
 public:
  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    double wake_at = 0;         // scaled time at which the wait is over
    uint64_t waited_frame = 0;  // frame in which the sequence last began to wait
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Gives up ownership of the coroutine (to the scheduler).
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// The awaitable of wait_seconds.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits this many seconds of scaled time (a time scale of 0 holds the wait).
inline WaitSeconds wait_seconds(double seconds) {
  return WaitSeconds{seconds};
}

// The waiting sequences of a scene, resumed between frames when their wait is over.
class SequenceScheduler {
 public:
  SequenceScheduler() = default;
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Takes a sequence, runs its first step at once and keeps it if it waits.
  void start(Sequence sequence, Component* owner);
  // Resumes every sequence whose wait is over at this scaled time (not ones that began waiting this frame).
  void resume_due(double now, uint64_t frame);
  // Ends every sequence started by this component.
  void end_owned_by(const Component* owner);
  // Sequences still waiting.
  size_t waiting() const { return entries_.size(); }

  // Scaled time and frame that waits are measured from (set by the scene each frame).
  double now() const { return now_; }
  uint64_t frame() const { return frame_; }
  void set_clock(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }

 private:
  struct Entry {
    Sequence::Handle handle;
    const Component* owner;
  };
  void run(Sequence::Handle h, const Component* owner);
  std::vector<Entry> entries_;
  double now_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace pf

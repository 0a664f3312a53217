#pragma once
// A script that bowls on the lane without throwing: standing pins are moved into the pit (their
// colliders leave the trigger at the next physics step) and each ball is ended as the throw ends
// it, with "destroy_pin" to "Cube". It keeps track of which pins stand, as the rack does.

#include <string>

#include "engine/core/math.hpp"

namespace pf::test {

// A real throw: a press on the resting ball, a slide along the foul line to x `slide_x`, a straight
// swipe over the lane ahead and a release over `release` (a world point; the further up the lane,
// the faster the ball). The throw happens on the frame after the last line.
std::string lane_throw(const Vec3& release, float slide_x = 0.5f);

// The usual throw: from x 0.5, released far down the middle of the lane.
inline const std::string kThrow = lane_throw(Vec3(1.0f, 6.28f, 80.0f));

class LaneScript {
 public:
  // A script that starts by letting the lane come up: the rack is built on the first frame.
  LaneScript();
  // Any script line.
  LaneScript& line(const std::string& text);
  // Runs the game for a while.
  LaneScript& wait(double seconds);
  // A state dump into the run's folder.
  LaneScript& dump(const std::string& name);
  // Knocks down `pins` of the standing pins, lowest numbers first; the ball is not over yet.
  LaneScript& knock(int pins);
  // Ends the ball: its fallen pins leave the lane or the rack is renewed, and the ball is scored.
  LaneScript& end_ball();
  // A ball that knocks down `pins` and ends.
  LaneScript& ball(int pins);
  // A whole frame (a strike when `first` is 10, else two balls), then `frame_pause` seconds.
  LaneScript& frame(int first, int second = 0);
  // Several frames of the same balls.
  LaneScript& frames(int count, int first, int second = 0);
  // The script.
  const std::string& text() const { return text_; }

  // The wait after each frame (over one second in two-player games, for the turn to pass).
  double frame_pause = 0.1;

 private:
  std::string text_;
  int down_ = 0;       // pins down in this rack
  bool first_ = true;  // the next ball is the first of its frame
};

}  // namespace pf::test

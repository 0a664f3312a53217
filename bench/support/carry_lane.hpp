#pragma once
// The lane for the carry benchmark: the real game headless in this process (the scene "GamePlay"
// with every engine module), where each ball is thrown at a fresh rack through the real input path
// and followed frame by frame until the lane has scored it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.hpp"
#include "tools/swipe.hpp"

namespace pf {
class Runtime;
class Object;
}

namespace pf::bench {

// What one ball did, as a player would judge it.
struct BallResult {
  bool reached_pins = false;   // the ball came to the pins on the lane (not in a gutter)
  float x_at_pins = 0;         // the ball's centre where it crosses the head pin's line, scene units
  float entry_degrees = 0;     // its heading there off the lane's axis, toward the head pin's side positive
  float speed_mps = 0;         // its speed at the release, metres per second
  float seconds_to_head_pin = 0;  // from the release to touching distance of the head pin
  float lift_cm = 0;           // the most it rose above its resting height before the pins
  float worst_slip_last_3m = 1;  // over the last 3 m before the pins: contact slip over speed (0: rolling)
  float side_spin = 0;         // the side rotation the throw put on the ball, rad/s
  float head_pin_speed_ratio = 0;  // the struck head pin's speed over the ball's as it met it
  float deflection_degrees = 0;    // the ball's heading just past the head pin less its heading before
  float head_pin_heading = 0;      // the head pin's heading off the ball, degrees, toward the 2 pin's side positive
  // The 2 and 3 pins' headings and speeds (m/s) two frames after each was first struck (by the ball
  // or a pin), degrees off the lane's axis outward (toward its own side of the deck) positive; 0
  // speed when it was never struck.
  float two_heading = 0, two_speed = 0, three_heading = 0, three_speed = 0;
  int down = 0;                // pins the lane counted
  std::vector<int> standing;   // the pins left, by number
};

class CarryLane {
 public:
  explicit CarryLane(const std::filesystem::path& data_dir);
  ~CarryLane();
  CarryLane(const CarryLane&) = delete;
  CarryLane& operator=(const CarryLane&) = delete;

  // Sets the run up; false (after printing why) when it cannot.
  bool start();
  // A fresh lane, the swipe, then the ball followed until it is scored.
  BallResult bowl(float start_x, const Vec3& release, float bow);
  // Where the ball rests before a throw.
  Vec3 ball_rest() const { return ball_rest_; }

 private:
  void frames(int n);
  Object* find(const std::string& name) const;
  // PINFALL_CARRY_TRACE: the ball and every pin (x, its foot's height over the lane, z, tilt in degrees) a frame, from the head pin's strike.
  void trace_frame(int frame, const Vec3& ball) const;

  TypeRegistry types_;
  std::unique_ptr<Runtime> runtime_;
  Vec3 ball_rest_{0};
};

// The leave as a player calls it: "10", "7-10", "4-7-10", "strike" (nothing left).
std::string leave_name(const std::vector<int>& standing);

// A split by the rule book: the head pin down and the pins left in two or more groups, where a pin
// belongs with a neighbour diagonally behind or ahead of it, and with one beside it in its row only
// while the pin ahead of both stands (so 4-6, 7-10, 3-10, 5-6 and 4-7-10 are splits; 4-7, 3-6-10 are not).
bool is_split(const std::vector<int>& standing);

}  // namespace pf::bench

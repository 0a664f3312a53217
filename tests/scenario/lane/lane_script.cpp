#include "lane_script.hpp"

#include <sstream>

namespace pf::test {

// The fallen pins lie side by side on the pit floor, clear of the rack and of each other.
static constexpr double kPitY = 2.0;
static constexpr double kPitZ = 320.0;
// Long enough for a physics step and the end-of-frame removals that follow a ball.
static constexpr double kSettle = 0.05;

std::string lane_throw(const Vec3& release, float slide_x) {
  std::ostringstream s;
  const auto at = [&s](float x, float y, float z) { s << "@" << x << "," << y << "," << z << "\n"; };
  s << "pointer down @bowlingBall\nframes 2\npointer move ";
  at(slide_x, 6.28f, 12.0f);
  s << "frames 2\npointer move ";
  at(slide_x, 6.28f, 32.0f);
  s << "frames 2\npointer move ";
  at(release.x, release.y, release.z);
  s << "frames 2\npointer up ";
  at(release.x, release.y, release.z);
  return s.str();
}

LaneScript::LaneScript() {
  wait(0.5);
}

LaneScript& LaneScript::line(const std::string& text) {
  text_ += text + "\n";
  return *this;
}

LaneScript& LaneScript::wait(double seconds) {
  std::ostringstream s;
  s << "wait " << seconds;
  return line(s.str());
}

LaneScript& LaneScript::dump(const std::string& name) {
  return line("dump " + name);
}

LaneScript& LaneScript::knock(int pins) {
  for (int i = 0; i < pins; ++i) {
    const int pin = ++down_;
    std::ostringstream s;
    s << "move Bowling_Pin_" << pin << " " << 2 * pin - 11 << " " << kPitY << " " << kPitZ;
    line(s.str());
  }
  return wait(kSettle);
}

LaneScript& LaneScript::end_ball() {
  line("message Cube destroy_pin");
  // A strike or a second ball brings a fresh rack; a first ball leaves the standing pins.
  if (!first_ || down_ == 10) {
    down_ = 0;
    first_ = true;
  } else {
    first_ = false;
  }
  return wait(kSettle);
}

LaneScript& LaneScript::ball(int pins) {
  return knock(pins).end_ball();
}

LaneScript& LaneScript::frame(int first, int second) {
  ball(first);
  if (first != 10) ball(second);
  return wait(frame_pause);
}

LaneScript& LaneScript::frames(int count, int first, int second) {
  for (int i = 0; i < count; ++i) frame(first, second);
  return *this;
}

}  // namespace pf::test

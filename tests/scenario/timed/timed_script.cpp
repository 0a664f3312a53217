/*
 * Builds the text of input scripts: each function returns whole lines ending in a newline, so
 * callers join pieces with +, and start_play() and basket() build on click() and launch_at().
 */
#include "timed_script.hpp"

#include <sstream>

namespace pf::test::timed {

std::string click(const std::string& at) {
  return "pointer down " + at + "\nframes 2\npointer up " + at + "\nframes 2\n";
}

std::string start_play() { return "frames 3\n" + click(kButton2); }

std::string launch_at(float x) {
  std::ostringstream s;
  s << "pointer down @Basketball_2\nframes 2\npointer move 360 600\nframes 2\npointer up @" << x
    << ",27,38.9\nframes 1\n";
  return s.str();
}

std::string basket() { return launch_at(0.1837782f) + "wait 1.5\n"; }

}  // namespace pf::test::timed

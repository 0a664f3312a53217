#pragma once
// Script pieces for the timed basket mode on its scene "Basket" at 720 x 1280: the overlay's
// buttons where the layout puts them, and a real launch of the ball.

#include <string>

namespace pf::test::timed {

// The overlay's controls on a 720 x 1280 screen (the panel group starts at 10, 290).
inline constexpr const char* kButton1 = "345 506";      // pause: resume
inline constexpr const char* kButton2 = "345 650";      // intro, stage complete: resume; pause, game over: retry
inline constexpr const char* kButton3 = "345 794";      // pause, game over: main menu
inline constexpr const char* kNameField = "350 508";    // game over
inline constexpr const char* kSoundButton = "140 911";  // pause

// A click at a screen point, a frame for each edge.
std::string click(const std::string& at);
// The scene comes up and the intro's button starts stage 1.
std::string start_play();
// A press on the ball and a release over the point (x, 27, 38.9): the ball flies at x.
std::string launch_at(float x);
// A launch straight into the basket where it starts, and the time for the ball to get there.
std::string basket();

}  // namespace pf::test::timed

#pragma once
// Where the overlay screens put things, from the screen's width W and height H in pixels. A
// quotient of two integers is truncated term by term (H/8 + 10 is the truncated H/8 plus 10);
// W/1.5 is a float quotient. The buttons, the name field and the sound button are placed in the
// panel group, relative to its top-left corner.

#include "engine/gui/rect.hpp"

namespace pf::timed {

struct OverlayLayout {
  Rect background;    // the whole screen
  Rect title;         // "Pause", "Game Over", "Stage : 1", ...
  Rect score_row;     // "Score ..."
  Rect target_row;    // "Target ..." / "Next Target ..."
  Rect panel;         // the clipping group of the controls, on the screen
  Rect buttons[3];    // buttons 1, 2 and 3, in the group
  Rect name_field;    // in the group
  Rect sound_button;  // in the group
};

OverlayLayout overlay_layout(int W, int H);

}  // namespace pf::timed

#pragma once
// What each overlay screen shows, as data: the texts of its title, score and target rows, its
// buttons (which of the three places, which style, what a press does), whether it has the name
// field and the sound button. The overlay draws it; tests read it.

#include <cstdint>
#include <string>
#include <vector>

namespace pf::timed {

// The overlay's screens, as `whichShowMenu` numbers them.
enum class OverlayScreen : int32_t { None = 0, Pause = 1, GameOver = 2, StageIntro = 3, StageComplete = 4 };

// What a button of an overlay screen does when pressed.
enum class OverlayAction {
  Resume,             // back to play
  RetryFromPause,     // the timed game from the start
  MenuFromPause,      // the main menu
  RetryAfterGame,     // the score into the table, then the timed game again
  MenuAfterGame,      // the score into the table, then the main menu
  NextStage,          // the next stage with its allowed time
};

struct OverlayButton {
  int place = 0;       // 1, 2 or 3: the button rectangles of the layout
  std::string style;   // the skin style, which is the button's whole look
  OverlayAction action = OverlayAction::Resume;
  bool operator==(const OverlayButton&) const = default;
};

struct OverlayScreenView {
  std::string title;
  std::string score_row;   // empty: not drawn
  std::string target_row;  // empty: not drawn
  std::vector<OverlayButton> buttons;
  bool name_field = false;
  bool sound_button = false;
};

// The screen for `whichShowMenu`, at this stage and score.
// Returns false (and leaves `view` alone) for a number that is not a screen.
bool overlay_screen(int32_t which, int32_t stage, int32_t score, OverlayScreenView& view);

}  // namespace pf::timed

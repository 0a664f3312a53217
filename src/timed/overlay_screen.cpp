/*
 * Turns a screen number, the stage and the score into the texts and buttons to draw. It only fills
 * the view; the target scores come from TimeController, and carrying out a button's action is left
 * to the caller.
 */
#include "timed/overlay_screen.hpp"

#include "timed/TimeController.hpp"

namespace pf::timed {

bool overlay_screen(int32_t which, int32_t stage, int32_t score, OverlayScreenView& view) {
  const std::string points = std::to_string(score);
  switch (static_cast<OverlayScreen>(which)) {
    case OverlayScreen::Pause:
      view = {"Pause", "", "",
              {{1, "resume", OverlayAction::Resume},
               {2, "retry", OverlayAction::RetryFromPause},
               {3, "mainmenu", OverlayAction::MenuFromPause}},
              false, true};
      return true;
    // Place 1 stays free because the layout puts the name field there.
    case OverlayScreen::GameOver:
      view = {"Game Over", "Score      " + points, "",
              {{2, "retry", OverlayAction::RetryAfterGame}, {3, "mainmenu", OverlayAction::MenuAfterGame}},
              true, false};
      return true;
    case OverlayScreen::StageIntro:
      // Shown only when the scene starts, at stage 1.
      view = {"Stage : 1", "", "Target           " + std::to_string(TimeController::targetScore(stage)),
              {{2, "resume", OverlayAction::Resume}}, false, false};
      return true;
    // The stage passed in is the one just finished, so the next target is looked up for stage + 1.
    case OverlayScreen::StageComplete:
      view = {"Stage : " + std::to_string(stage) + "\nComplete ", "Score           " + points,
              "Next Target     " + std::to_string(TimeController::targetScore(stage + 1)),
              {{2, "resume", OverlayAction::NextStage}}, false, false};
      return true;
    case OverlayScreen::None: break;
  }
  return false;
}

}  // namespace pf::timed

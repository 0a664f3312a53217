#pragma once
// Every class-wide value of the game, under the name of the component class that owns it. They
// live for the whole process and survive scene loads; each starts at its value at load.
//   state::TimeController::gameRunning = false;   if (state::set_socre::play_status == ...) ...

#include <cstdint>

#include "engine/core/class_value.hpp"
#include "state/match_enums.hpp"

namespace pf::state {

namespace TimeController {
inline ClassValue<bool> gameRunning{"TimeController.gameRunning", true};  // play is live: clock runs, ball may be thrown
inline ClassValue<float> gameTime{"TimeController.gameTime", 0.0f};      // seconds left in the stage
inline ClassValue<int32_t> curStage{"TimeController.curStage", 0};       // current stage, from 1
inline ClassValue<int32_t> curScore{"TimeController.curScore", 0};       // score of the timed game
inline ClassValue<float> curtime{"TimeController.curtime", 0.0f};        // clock at the start of the combo window
inline ClassValue<int32_t> lastScore{"TimeController.lastScore", 0};     // score at the start of the combo window
}  // namespace TimeController

namespace GUI_GamePlay {
// Overlay screen: 0 none, 1 pause, 2 game over, 3 stage start, 4 stage complete.
inline ClassValue<int32_t> whichShowMenu{"GUI_GamePlay.whichShowMenu", 0};
}  // namespace GUI_GamePlay

namespace set_socre {
inline ClassValue<Status> play_status{"set_socre.play_status", Status::Single_player};  // one player or two
}  // namespace set_socre

namespace menubtns {
inline ClassValue<bool> is_child_window_show{"menubtns.is_child_window_show", false};  // a panel covers the menu
}  // namespace menubtns

namespace arrow {
inline ClassValue<int32_t> level_no{"arrow.level_no", 0};  // environment number on show
}  // namespace arrow

namespace Gallery {
inline ClassValue<int32_t> currentLevel{"Gallery.currentLevel", 1};  // level on show in the carousel, 1 to 3
}  // namespace Gallery

namespace selection_arrows {
inline ClassValue<int32_t> p_flage_no{"selection arrows.p_flage_no", 0};    // player's flag number
inline ClassValue<int32_t> op_flage_no{"selection arrows.op_flage_no", 0};  // opponent's flag number
}  // namespace selection_arrows

namespace touchonfootball {
inline ClassValue<bool> islaunch_ball{"touchonfootball.islaunch_ball", false};  // a launch is armed
}  // namespace touchonfootball

// Makes sure every class-wide value exists (and so appears in the dump) from the start of the run.
void link_class_values();

}  // namespace pf::state

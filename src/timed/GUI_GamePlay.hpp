#pragma once
// The timed mode's overlay: the full-screen screens over the play field (pause, game over with
// the name entry, stage intro, stage complete), drawn with the immediate-mode GUI. While its
// object is active it holds the stage clock; `whichShowMenu` picks the screen.

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/rect.hpp"
#include "timed/overlay_screen.hpp"

namespace pf {

class GUI_GamePlay : public Component {
 public:
  static void describe(Describer<GUI_GamePlay>& d);

  TextureRef bgTexture;                  // the background of every screen
  SkinRef mainSkin;                      // for screens 700 pixels high or more
  SkinRef mainSkinSmall;                 // for lower screens
  std::string playerName = "Player";     // the name typed on the game-over screen
  ComponentRef<AudioSource> buttonSound;  // the buttons' click

  // The first screen is the stage intro.
  void on_start() override;
  // The screen pass.
  void on_gui() override;

  // The click, when "sound" is 1.
  void btn_Sound();
  // Closes the overlay and lets play run.
  void ResumeGame();
  // The seconds a stage allows: 60, 50, 40, 30 for stages 1 to 4, 20 from 5 on, 0 for 0 or below.
  static int32_t AllowedTime(int32_t curStage);
  // Enters a name and a score into the stored high-score table.
  void submitScore(const std::string& playerName, int32_t playerScore);

  // The skin's name for a screen of this height: `mainSkin` from 700 pixels up, else `mainSkinSmall`.
  const SkinRef& skin_for(int screen_height) const;

 private:
  void perform(timed::OverlayAction action);
  void sound_button(const Rect& r);
};

}  // namespace pf

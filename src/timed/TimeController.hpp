#pragma once
// The stage clock of the timed basket mode, on "Main Camera": counts the stage down, moves the
// basket from stage 2 on, ticks in the last ten seconds, decides pass or loss at time-out and opens
// the overlay on the matching screen; plays or stops the mode's music.

#include <cstdint>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class TimeController : public Component {
 public:
  static void describe(Describer<TimeController>& d);

  SoundRef clockSound;          // the tick of the last ten seconds
  SoundRef looseSound;          // a stage lost
  SoundRef passSound;           // a stage passed
  ObjectRef gameover_guiwindow;  // the overlay object (GUI_GamePlay)
  ObjectRef basketObject;       // the basket that runs sideways
  bool isRight = true;          // the basket heads towards +x
  float tempTime = 0;           // seconds of running play since the stage began; delays the basket
  int32_t clockSoundTime = 60;  // the whole second at which the tick last played

  // A fresh timed game: 60 seconds, stage 1, score 0.
  void on_create() override;
  // Play is live; the music follows the sound setting.
  void on_start() override;
  // The clock, the basket, the ticks, the time-out and the back key.
  void on_update() override;

  // The music starts from its beginning when "sound" is 1, else stops (also the message "Bg_MusicPlay").
  void Bg_MusicPlay();
  void clockSoundPlay();
  void passSoundPlay();
  void looseSoundPlay();
  // The basket's 8-second delay starts again.
  void resetBasket();
  // Stops play when it is live.
  void MissionComplete();

  // The score a stage must reach (a total across stages): 30 x stage, 0 for stage 0 or below.
  static int32_t targetScore(int32_t stage);
  // True when more than 5 points came within 6 seconds of stage time; else a new window opens.
  // Its lines go to `engine`'s diagnostic log.
  static bool isCombo(Engine& engine);

 private:
  void play_once(const SoundRef& clip);
  void move_basket(float dt);
  void time_out();
};

}  // namespace pf

#pragma once
// The sound switch: its look shows whether sound is on; releasing the pointer over it turns all
// sound and music of the game on or off (the stored setting "sound") and tells the music object
// "Music". The first time it starts on a device it turns sound on.

#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_image.hpp"
#include "state/button_input.hpp"

namespace pf {

class speaker : public state::ButtonInput {
 public:
  static void describe(Describer<speaker>& d);
  speaker() : ButtonInput(state::ButtonClass::speaker) {}

  ComponentRef<ScreenImage> guitexture;  // the switch's image
  std::vector<TextureRef> level_tex2d;   // element 0 the sound-on look, 1 the sound-off look
  SoundRef click_BtnSound;               // played when sound is switched on

  // First run: stores 1 under "sound"; then shows the look of the setting.
  void on_start() override;
  // Starts or stops the switch's own audio source by the setting (the message "Bg_MusicPlay").
  void Bg_MusicPlay();

 protected:
  // The switch has no click of its own and its look follows the setting, not presses.
  state::ButtonParts button_parts() override { return {guitexture.get(), nullptr, nullptr, nullptr}; }
  // The switch itself.
  void button_action() override;
};

}  // namespace pf

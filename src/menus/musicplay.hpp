#pragma once
// Background music decided once, when the scene starts it: it plays when the stored setting
// "sound" reads 1 at that moment; later changes of the setting do not reach it.

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class musicplay : public Component {
 public:
  static void describe(Describer<musicplay>& d);

  // Stops the music, then music_on().
  void on_start() override;
  // Plays the object's audio source when "sound" reads 1, else stops it.
  void music_on();
  // Stops the audio source when "sound" reads 0.
  void music_off();
};

}  // namespace pf

#pragma once
// The background music of a scene, on the object "Music": it plays while the stored setting
// "sound" reads 1. The sound switch tells it of each change (the message "set_music").

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class Music : public Component {
 public:
  static void describe(Describer<Music>& d);

  void on_start() override { set_music(); }
  // Starts the object's audio source when "sound" reads 1, else stops it.
  void set_music();
};

}  // namespace pf

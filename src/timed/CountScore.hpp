#pragma once
// The basket's scoring, on its trigger volume: each ball tagged "basketball_1" that passes
// through scores 3, and a fresh ball named "bowlingBall" is put back at the launch spot.

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class CountScore : public Component {
 public:
  static void describe(Describer<CountScore>& d);

  SoundRef scoreSound;  // a basket
  SoundRef comboSound;  // a combo (offered; nothing plays it)

  // The scoring step for the collider that entered.
  void on_trigger_enter(Component& collider) override;
  void Score_sound();
  void Combo_sound();

 private:
  void play_once(const SoundRef& clip);
};

}  // namespace pf

#pragma once
// The team flag beside the turn label on the lane: the player's flag while the label reads "P1",
// the opponent's while it reads "P2". The flags are the ones chosen on the flag panel.

#include <cstdint>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class TurnFlag : public Component {
 public:
  static void describe(Describer<TurnFlag>& d);

  ObjectRef turn_label;                     // the label naming whose turn it is ("P1" or "P2")
  std::vector<TextureRef> flages_texture2d;  // the flag pictures, by flag number

  void on_start() override;
  void on_update() override;

 private:
  int32_t player_ = 0;    // the stored flags, read once: a choice made in play waits for the next lane
  int32_t opponent_ = 1;
};

}  // namespace pf

#pragma once
// Beside the level carousel's Play: says how many players its game will have, the number last
// chosen with the 1 Player / 2 Players buttons (one until then).

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class PlayCountLabel : public Component {
 public:
  static void describe(Describer<PlayCountLabel>& d);

  std::string one = "Play starts a 1-player game";   // the text for one player
  std::string two = "Play starts a 2-player game";   // the text for two

  void on_update() override;
};

}  // namespace pf

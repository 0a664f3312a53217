#pragma once
// Under the level carousel: the number and name of the level on show ("Level 2 of 3: Bumpers").

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class LevelCaption : public Component {
 public:
  static void describe(Describer<LevelCaption>& d);

  std::vector<std::string> names{"Classic", "Bumpers", "Cosmic"};  // levels 1, 2, 3

  void on_update() override;
};

}  // namespace pf

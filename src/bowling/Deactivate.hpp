#pragma once
// Hides its object once the named animation clip is no longer playing, so a banner shown by an
// activation hides itself at the end of its clip and can be shown again.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class Deactivate : public Component {
 public:
  static void describe(Describer<Deactivate>& d);

  std::string animationname;  // the clip the object plays while it is shown

  void on_update() override;
};

}  // namespace pf

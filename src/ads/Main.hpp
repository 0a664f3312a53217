#pragma once
// The banner bootstrap: when the scene starts it, starts the advertising service with the game's
// identifier (a stored setting) and shows the banner placement as soon as it is ready, asking
// again every half second. It never holds up a frame.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class Main : public Component {
 public:
  static void describe(Describer<Main>& d);

  std::string placementId = "banner";  // the banner placement

  void on_start() override;
  // Shows the banner once it is ready, asking every 0.5 s.
  Sequence ShowBannerWhenReady();
  // Does nothing.
  void showchartboost() {}
};

}  // namespace pf

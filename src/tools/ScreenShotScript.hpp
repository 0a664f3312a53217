#pragma once
// The screenshot key: each press of F saves a numbered picture of the screen, "Image1.png",
// "Image2.png", ... in the "screenshots" folder of the data folder. The number of the last picture
// is stored, so the numbering goes on from one run to the next and no picture is overwritten.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class ScreenShotScript : public Component {
 public:
  static void describe(Describer<ScreenShotScript>& d);

  int32_t imageName = 0;    // number of the last picture taken (loaded from "ImageName" at start)
  int32_t resolutionX = 2;  // the picture is this many times the screen's width and height (1..8)

  void on_start() override;
  void on_update() override;
};

}  // namespace pf

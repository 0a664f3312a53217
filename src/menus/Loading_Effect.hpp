#pragma once
// The loading spinner: a picture turning about the centre of the screen while the next scene
// loads. The loading buttons activate its object just before they ask for the load.

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class Loading_Effect : public Component {
 public:
  static void describe(Describer<Loading_Effect>& d);

  bool loading = false;        // the spinner turns and is drawn only while this is set
  TextureRef loadingTexture;   // the spinner picture
  float size = 70;             // side of the square it is drawn in, screen pixels
  float rotAngle = 0;          // current angle, degrees (grows without bound)
  float rotSpeed = 300;        // degrees per second of scaled time

  void on_update() override;
  void on_gui() override;
};

}  // namespace pf

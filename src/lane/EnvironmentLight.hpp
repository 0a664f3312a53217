#pragma once
// On the lane's key light: when the scene starts, the light's colour and the scene's ambient light
// take the values of the stored environment number, so each environment is lit in its own mood.
// It starts before the level (scene order), which may darken the alley further.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class EnvironmentLight : public Component {
 public:
  static void describe(Describer<EnvironmentLight>& d);

  std::vector<Vec3> colors;    // the light's colour per environment, sRGB 0..1
  std::vector<Vec3> ambients;  // the scene's ambient light per environment, sRGB 0..1

  void on_start() override;
};

}  // namespace pf

#pragma once
// On the lane's ball: when the scene starts, the ball takes the material of the stored ball number.

#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class ch_ball : public Component {
 public:
  static void describe(Describer<ch_ball>& d);

  std::vector<MaterialRef> mat;  // ball materials, indexed by the stored "Ballm"

  void on_start() override;
};

}  // namespace pf

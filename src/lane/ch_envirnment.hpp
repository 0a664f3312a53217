#pragma once
// On a dressed surface of the lane (the lane bed, the wall behind the pins, the room): when the
// scene starts, its material takes the texture of the stored environment number.

#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class ch_envirnment : public Component {
 public:
  static void describe(Describer<ch_envirnment>& d);

  std::vector<TextureRef> tex;  // textures, indexed by the stored "evirnment"

  void on_start() override;
};

}  // namespace pf

#pragma once
// On a dressed surface of the lane (the lane bed, the approach, the wall behind the pins, the room):
// when the scene starts, the surface takes the material and the texture of the stored environment
// number, each from its list when the list has one for that number.

#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class ch_envirnment : public Component {
 public:
  static void describe(Describer<ch_envirnment>& d);

  std::vector<MaterialRef> mat;  // whole materials, indexed by the stored "evirnment" (optional)
  std::vector<TextureRef> tex;   // textures, indexed by the stored "evirnment"; over the material

  void on_start() override;
};

}  // namespace pf

#pragma once
// The close button of the built-in house advert: releasing the pointer over it ends the advert.

#include "engine/core/component.hpp"

namespace pf {

class HouseAdvertClose : public Component {
 public:
  void on_pointer_up() override;
};

}  // namespace pf

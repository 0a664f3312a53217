#pragma once
// On the credits panel: on Android the back key closes it. Elsewhere the panel's own close button
// does (scene data).

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class cradits : public Component {
 public:
  void on_gui() override;
};

}  // namespace pf

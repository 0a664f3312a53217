#pragma once
// Each time its object is shown, asks the advert receiver "GameObjectAds" to show its adverts.

#include "engine/core/component.hpp"

namespace pf {

class Ads_Enabler : public Component {
 public:
  // Sends "ShowAds" to "GameObjectAds".
  void on_enable() override;
};

}  // namespace pf

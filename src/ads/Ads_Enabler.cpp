/*
 * Holds no state, so every enabling sends the message again.
 */
#include "ads/Ads_Enabler.hpp"

#include "state/advert_service.hpp"

namespace pf {

void Ads_Enabler::on_enable() { state::advert_message(*this, "GameObjectAds", "ShowAds"); }

}  // namespace pf

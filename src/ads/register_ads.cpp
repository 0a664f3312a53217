/*
 * Pairs each advert component with its type name, and forwards the installation so that callers
 * need not see the service class.
 */
#include "ads/register_ads.hpp"

#include "ads/Ads_Enabler.hpp"
#include "ads/HouseAdvertClose.hpp"
#include "ads/Main.hpp"
#include "ads/house_advert_service.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

void register_ads_components(TypeRegistry& types) {
  types.add<Main>("Main");
  types.add<Ads_Enabler>("Ads_Enabler");
  types.add<HouseAdvertClose>("HouseAdvertClose");
}

void install_advert_service(Engine& engine) { install_house_adverts(engine); }

}  // namespace pf

/*
 * On a pointer release, looks up the advert service and closes it only if it is the built-in one.
 */
#include "ads/HouseAdvertClose.hpp"

#include "ads/house_advert_service.hpp"
#include "engine/core/engine.hpp"

namespace pf {

void HouseAdvertClose::on_pointer_up() {
  if (auto* service = dynamic_cast<HouseAdvertService*>(engine().systems().find<state::AdvertService>()))
    service->close();
}

}  // namespace pf

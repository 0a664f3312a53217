/*
 * Looks up the run's advert module on each call, so callers need no null test of their own.
 */
#include "state/advert_service.hpp"

#include "engine/core/engine.hpp"

namespace pf::state {

AdvertService* adverts(const Component& c) { return c.engine().systems().find<AdvertService>(); }

void show_advert_if_ready(const Component& c) {
  // The empty braces make an empty name, which stands for the default placement.
  if (AdvertService* a = adverts(c); a && a->is_ready({})) a->show();
}

void show_advert(const Component& c) {
  if (AdvertService* a = adverts(c)) a->show();
}

void advert_message(const Component& c, std::string_view receiver, std::string_view operation) {
  if (AdvertService* a = adverts(c))
    a->message(c, receiver, operation);
  else
    c.send_message(receiver, operation);
}

}  // namespace pf::state

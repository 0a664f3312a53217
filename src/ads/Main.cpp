/*
 * on_start initialises the service before it starts the polling sequence, since the built-in
 * service reports nothing ready until then. The sequence ends after one show_banner call, or when
 * no service is found.
 */
#include "ads/Main.hpp"

#include "state/advert_service.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

// The game identifier the advertising service knows this game by, unless the settings name another.
static constexpr const char* kGameId = "1486550";

void Main::describe(Describer<Main>& d) {
  d.field("placementId", &Main::placementId);
  d.op("ShowBannerWhenReady", &Main::ShowBannerWhenReady).op("showchartboost", &Main::showchartboost);
}

void Main::on_start() {
  if (state::AdvertService* a = state::adverts(*this))
    a->initialize(state::settings(*this).get_text(state::keys::advert_game_id, kGameId), false);
  start(ShowBannerWhenReady());
}

Sequence Main::ShowBannerWhenReady() {
  for (;;) {
    // Looked up afresh on every pass, so no pointer is kept across the wait.
    state::AdvertService* a = state::adverts(*this);
    if (!a) co_return;
    if (a->is_ready(placementId)) {
      a->show_banner(placementId);
      co_return;
    }
    co_await wait_seconds(0.5f);
  }
}

}  // namespace pf

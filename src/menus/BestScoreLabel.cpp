/*
 * Turns the stored number into label text when enabled: 120 gives "120", 0 or less gives "-";
 * without a ScreenLabel nothing is written.
 */
#include "menus/BestScoreLabel.hpp"

#include <string>

#include "engine/core/object.hpp"
#include "engine/gui/screen_label.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void BestScoreLabel::on_enable() {
  const int32_t best = state::settings(*this).get_int(state::keys::bestscore);
  if (auto* label = object().get_component<ScreenLabel>()) label->set_text(best > 0 ? std::to_string(best) : "-");
}

}  // namespace pf

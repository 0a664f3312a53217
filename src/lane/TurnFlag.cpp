#include "lane/TurnFlag.hpp"

#include "engine/core/object.hpp"
#include "engine/gui/screen_image.hpp"
#include "engine/gui/screen_label.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"

namespace pf {

void TurnFlag::describe(Describer<TurnFlag>& d) {
  d.field("turn_label", &TurnFlag::turn_label).field("flages_texture2d", &TurnFlag::flages_texture2d);
}

void TurnFlag::on_start() {
  const auto& store = state::settings(*this);
  // Before the flag panel has ever been opened the two sides hold its first-run flags, 0 and 1.
  if (store.has_key(state::keys::playerteam)) {
    player_ = store.get_int(state::keys::playerteam);
    opponent_ = store.get_int(state::keys::oppentsteam);
  }
  on_update();
}

void TurnFlag::on_update() {
  const Object* l = turn_label.get();
  const auto* text = l ? l->get_component<ScreenLabel>() : nullptr;
  const int32_t flag = text && text->text() == "P2" ? opponent_ : player_;
  auto* image = object().get_component<ScreenImage>();
  if (!image) return;
  // A flag number the list cannot serve shows no flag rather than a wrong one.
  if (flag < 0 || static_cast<size_t>(flag) >= flages_texture2d.size())
    image->set_texture({});
  else if (image->texture != flages_texture2d[static_cast<size_t>(flag)])
    image->set_texture(flages_texture2d[static_cast<size_t>(flag)]);
}

}  // namespace pf

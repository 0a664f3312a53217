/*
 * Picks one of two texts each frame from the shared play_status, and sets the label only when it
 * differs.
 */
#include "menus/PlayCountLabel.hpp"

#include "engine/core/object.hpp"
#include "engine/gui/screen_label.hpp"
#include "state/class_values.hpp"

namespace pf {

void PlayCountLabel::describe(Describer<PlayCountLabel>& d) {
  d.field("one", &PlayCountLabel::one).field("two", &PlayCountLabel::two);
}

void PlayCountLabel::on_update() {
  auto* label = object().get_component<ScreenLabel>();
  if (!label) return;
  // A status other than Double_player gives the one-player text.
  const std::string& text = state::set_socre::play_status == state::Status::Double_player ? two : one;
  if (label->text() != text) label->set_text(text);
}

}  // namespace pf

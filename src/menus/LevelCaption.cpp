/*
 * Rebuilds the caption each frame from the level number shared with Gallery, and sets the label
 * only when the text differs.
 */
#include "menus/LevelCaption.hpp"

#include "engine/core/object.hpp"
#include "engine/gui/screen_label.hpp"
#include "state/class_values.hpp"

namespace pf {

void LevelCaption::describe(Describer<LevelCaption>& d) { d.field("names", &LevelCaption::names); }

void LevelCaption::on_update() {
  auto* label = object().get_component<ScreenLabel>();
  if (!label) return;
  const int32_t level = state::Gallery::currentLevel;
  std::string text = "Level " + std::to_string(level) + " of " + std::to_string(names.size());
  // Levels count from 1, so level 2 takes names[1]; a number outside the list leaves the caption
  // without a name.
  if (level >= 1 && static_cast<size_t>(level) <= names.size()) text += ": " + names[static_cast<size_t>(level - 1)];
  if (label->text() != text) label->set_text(std::move(text));
}

}  // namespace pf

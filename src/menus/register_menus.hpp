#pragma once
// Registers the menus' components: menubtns, speaker, Music, musicplay, BestScoreLabel, PanelClose.

namespace pf {

class TypeRegistry;

void register_menus_components(TypeRegistry& types);

}  // namespace pf

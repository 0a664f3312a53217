/*
 * Adds the menu component types to the registry handed in, each under a text name. A further
 * component needs both its header included above and its own line in the function to be registered
 * here.
 */
#include "menus/register_menus.hpp"

#include "engine/core/type_info.hpp"
#include "menus/BestScoreLabel.hpp"
#include "menus/Gallery.hpp"
#include "menus/LevelCaption.hpp"
#include "menus/Loading_Effect.hpp"
#include "menus/Music.hpp"
#include "menus/PanelClose.hpp"
#include "menus/PanelOpen.hpp"
#include "menus/PlayCountLabel.hpp"
#include "menus/arrow.hpp"
#include "menus/cradits.hpp"
#include "menus/menubtns.hpp"
#include "menus/musicplay.hpp"
#include "menus/playbutton.hpp"
#include "menus/selection_arrows.hpp"
#include "menus/selection_menu.hpp"
#include "menus/speaker.hpp"

namespace pf {

void register_menus_components(TypeRegistry& types) {
  types.add<menubtns>("menubtns");
  types.add<speaker>("speaker");
  types.add<Music>("Music");
  types.add<musicplay>("musicplay");
  types.add<BestScoreLabel>("BestScoreLabel");
  types.add<PanelClose>("PanelClose");
  types.add<PanelOpen>("PanelOpen");
  types.add<arrow>("arrow");
  types.add<playbutton>("playbutton");
  types.add<Gallery>("Gallery");
  types.add<LevelCaption>("LevelCaption");
  types.add<PlayCountLabel>("PlayCountLabel");
  // The text is not always the class name: this one, "selection menu" and "Loading Effect" have a
  // space where the class has an underscore, so the name cannot be derived from the type.
  types.add<selection_arrows>("selection arrows");
  types.add<selection_menu>("selection menu");
  types.add<Loading_Effect>("Loading Effect");
  types.add<cradits>("cradits");
}

}  // namespace pf

#include "menus/register_menus.hpp"

#include "engine/core/type_info.hpp"
#include "menus/BestScoreLabel.hpp"
#include "menus/Music.hpp"
#include "menus/PanelClose.hpp"
#include "menus/menubtns.hpp"
#include "menus/musicplay.hpp"
#include "menus/speaker.hpp"

namespace pf {

void register_menus_components(TypeRegistry& types) {
  types.add<menubtns>("menubtns");
  types.add<speaker>("speaker");
  types.add<Music>("Music");
  types.add<musicplay>("musicplay");
  types.add<BestScoreLabel>("BestScoreLabel");
  types.add<PanelClose>("PanelClose");
}

}  // namespace pf

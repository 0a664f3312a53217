/*
 * Puts both screen component classes into the type registry under their own class names.
 */
#include "engine/gui/gui_components.hpp"

#include "engine/gui/screen_image.hpp"
#include "engine/gui/screen_label.hpp"

namespace pf {

void register_gui_components(TypeRegistry& types) {
  types.add<ScreenImage>("ScreenImage");
  types.add<ScreenLabel>("ScreenLabel");
}

}  // namespace pf

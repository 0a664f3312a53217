/*
 * Checks the back key during the GUI pass and deactivates its own object when the key is released.
 */
#include "menus/cradits.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"

namespace pf {

void cradits::on_gui() {
  if (engine().platform_code() == static_cast<int>(PlatformCode::Android) &&
      engine().systems().get<Input>().key_up(kBackKey))
    object().set_active(false);
}

}  // namespace pf

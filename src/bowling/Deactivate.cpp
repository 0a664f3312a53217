/*
 * Checks the clip on every update, so an object without an Animation, or whose clip never started,
 * is hidden at its first update.
 */
#include "bowling/Deactivate.hpp"

#include "engine/anim/animation.hpp"
#include "engine/core/object.hpp"

namespace pf {

void Deactivate::describe(Describer<Deactivate>& d) { d.field("animationname", &Deactivate::animationname); }

void Deactivate::on_update() {
  const auto* animation = object().get_component<Animation>();
  if (!animation || !animation->is_playing(animationname)) object().set_active(false);
}

}  // namespace pf

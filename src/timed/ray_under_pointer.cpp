/*
 * Casts the pointer's ray into the component's scene and recognises the ball by name; a scene
 * without a physics world gives no hit, and a hit without an object is not the ball.
 */
#include "timed/ray_under_pointer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"

namespace pf::timed {

std::optional<RaycastHit> ray_under_pointer(const Component& c) {
  auto* world = c.scene().systems().find<PhysicsWorld>();
  if (!world) return std::nullopt;
  return world->raycast_from_screen(c.scene(), c.engine().systems().get<Input>().pointer_position());
}

bool hits_ball(const RaycastHit& hit) {
  const Object* o = hit.object.get();
  return o && o->name() == "Basketball_2";
}

}  // namespace pf::timed

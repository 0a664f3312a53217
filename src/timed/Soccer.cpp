/*
 * Pushes its own object's rigid body with impulses: one on pointer release, then a small upward
 * one per frame once bKicked is set.
 */
#include "timed/Soccer.hpp"

#include "engine/core/object.hpp"

namespace pf {

void Soccer::describe(Describer<Soccer>& d) { d.field("rb", &Soccer::rb).field("bKicked", &Soccer::bKicked); }

void Soccer::on_start() {
  rb = {};
  const auto& comps = object().components();
  // The loop runs to the end, so with several rigid bodies the last one is kept.
  for (uint32_t i = 0; i < comps.size(); ++i)
    if (dynamic_cast<RigidBody*>(comps[i].get())) rb = ComponentRef<RigidBody>(object().ref(), i);
  object().set_euler_angles(Vec3(0, 15, 0));
}

void Soccer::on_pointer_up() {
  if (RigidBody* body = rb.get()) body->add_relative_force(Vec3(0, 10, 20), ForceMode::Impulse);
  bKicked = true;
}

void Soccer::on_update() {
  if (!bKicked) return;
  if (RigidBody* body = rb.get()) body->add_relative_force(Vec3(0, 0.5f, 0), ForceMode::Impulse);
}

}  // namespace pf

/*
 * Connects a scene to its PhysicsWorld: one is put into the scene's system set at creation, and
 * the later calls look it up there, so the module holds no pointer to it. A scene without a world
 * gets no frame limit, no steps and an empty pick.
 */
#include "engine/physics/physics_module.hpp"

#include <limits>

#include "engine/core/scene.hpp"
#include "engine/physics/physics_world.hpp"

namespace pf {

void PhysicsModule::scene_created(Scene& scene, const nlohmann::json& settings) {
  // The settings are parsed before add is called, so a bad value throws with no world added.
  auto& world = scene.systems().add(std::make_unique<PhysicsWorld>(PhysicsSettings::from_scene(settings)));
  world.watch_moves_of(scene);
}

float PhysicsModule::longest_frame(Scene& scene) const {
  const auto* world = scene.systems().find<PhysicsWorld>();
  if (!world) return std::numeric_limits<float>::infinity();
  return static_cast<float>(world->settings().max_steps_per_frame) * world->fixed_step();
}

void PhysicsModule::physics(Scene& scene, float scaled_dt) {
  if (auto* world = scene.systems().find<PhysicsWorld>()) world->advance(scaled_dt);
}

ObjectRef PhysicsModule::pick(Scene& scene, Vec2 pointer, bool& /*blocked*/) {
  auto* world = scene.systems().find<PhysicsWorld>();
  if (!world) return {};
  const auto hit = world->pick_from_screen(scene, pointer);
  return hit ? hit->object : ObjectRef{};
}

}  // namespace pf

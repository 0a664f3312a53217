#pragma once
// The physics world of a scene, kept in scene.systems(): Bullet bodies for the RigidBody
// components, static objects and trigger volumes for the colliders, fixed steps that follow the
// scaled time, the trigger and collision events of each step, and ray casts.
//
//   auto* world = scene.systems().find<PhysicsWorld>();
//   if (auto hit = world->raycast_from_screen(scene, pointer)) hit->object->name();

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/camera.hpp"
#include "engine/core/system_set.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/raycast_hit.hpp"

class btRigidBody;

namespace pf {

class Collider;
class RigidBody;
class Scene;

class PhysicsWorld : public System {
 public:
  // An empty world with a scene's physics settings.
  explicit PhysicsWorld(const PhysicsSettings& settings = {});
  ~PhysicsWorld() override;

  // Runs the fixed steps due after this much more scaled time (none when it is 0), each followed
  // by the sync of bodies to their objects and by its trigger and collision events. At most
  // max_steps_per_frame steps run; time beyond them is dropped.
  void advance(float scaled_dt);

  // The first collider along a ray (trigger volumes included) within max_distance metres.
  std::optional<RaycastHit> raycast(const Ray& ray,
                                    float max_distance = std::numeric_limits<float>::infinity());
  // The same along the main camera's ray through a screen point (pixels from the top-left), of any
  // length; nothing when the scene has no camera.
  std::optional<RaycastHit> raycast_from_screen(const Scene& scene, Vec2 pixel);
  // The pointer's pick: the same, when that ray reaches the bounds of a collider whose object has a
  // pointer moment to be told; otherwise nothing, and no shape is tested.
  std::optional<RaycastHit> pick_from_screen(const Scene& scene, Vec2 pixel);

  // Gravity, step rate and step cap, as the scene gave them.
  const PhysicsSettings& settings() const { return settings_; }
  // Seconds of one fixed step.
  float fixed_step() const { return 1.0f / settings_.rate; }
  // Fixed steps run since the world was made.
  uint64_t steps() const { return steps_; }

  // For the physics components: joining (placed at the next flush) and leaving (at once).
  void add_collider(Collider& collider);
  void remove_collider(Collider& collider);
  void add_body(RigidBody& body);
  void remove_body(RigidBody& body);
  // The Bullet body of a component, up to date with pending changes and outside moves; null when
  // it is not in the world.
  btRigidBody* prepare_body(const RigidBody& body);
  // The scene whose objects the world's bodies and colliders are on: a step looks for objects
  // moved from outside only when the scene says some transform was changed since it last looked.
  // Without one every step looks.
  void watch_moves_of(const Scene& scene) { scene_ = &scene; }

 private:
  void step();

  struct Parts;
  PhysicsSettings settings_;
  std::unique_ptr<Parts> parts_;
  double accumulator_ = 0;  // scaled seconds not yet stepped
  uint64_t steps_ = 0;
  const Scene* scene_ = nullptr;
  uint64_t moves_seen_ = 0;
  bool moves_seen_valid_ = false;
};

}  // namespace pf

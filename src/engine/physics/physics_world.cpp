/*
 * Turns scaled frame time into fixed Bullet steps and answers ray queries between them. Colliders
 * and bodies join through the placement, which queues work until a flush; stepping, casting and
 * preparing a body therefore flush first. Each step carries body poses back to their objects, then
 * collects and dispatches events, whose receivers may change the scene before the next step. The
 * registry, Bullet world and placement are shared by all these paths.
 */
#include "engine/physics/physics_world.hpp"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/bullet_world.hpp"
#include "engine/physics/collider_placement.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_events.hpp"
#include "engine/physics/physics_registry.hpp"
#include "engine/physics/pick_targets.hpp"
#include "engine/physics/ray_memo.hpp"
#include "engine/physics/raycast.hpp"
#include "engine/physics/rigid_body.hpp"

namespace pf {

struct PhysicsWorld::Parts {
  explicit Parts(const PhysicsSettings& s) : bullet(to_bt(s.gravity)), placement(bullet, registry, tracker, s.units_per_metre) {}
  // The registry owns the collision objects, so it goes after the Bullet world that holds them;
  // the placement refers to the three before it.
  PhysicsRegistry registry;
  BulletWorld bullet;
  ContactTracker tracker;
  ColliderPlacement placement;
  PhysicsEvents events;
  // The pointer's pick and a component aiming through the same pixel ask the same question of the
  // same world every frame.
  RayMemo last_ray;
  PickTargets pick_targets;
};

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings), parts_(std::make_unique<Parts>(settings)) {
  // Bullet keeps the time to sleep for the whole program; the world in play sets it.
  gDeactivationTime = settings.sleep_time;
  parts_->bullet.set_solver_iterations(settings.solver_iterations);
}

// Defined here because unique_ptr needs the complete Parts to destroy it, and the header only
// declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add_collider(Collider& c) {
  parts_->placement.add_collider(c);
}
void PhysicsWorld::remove_collider(Collider& c) {
  parts_->placement.remove_collider(c);
}
void PhysicsWorld::add_body(RigidBody& b) {
  parts_->placement.add_body(b);
}
void PhysicsWorld::remove_body(RigidBody& b) {
  parts_->placement.remove_body(b);
}

// Flushing comes first, since a body that has just joined has no place in the world until then;
// only then can a move made from outside be applied to it. The entry is looked up again afterwards
// instead of relying on the earlier pointer.
btRigidBody* PhysicsWorld::prepare_body(const RigidBody& b) {
  if (b.slot() < 0) return nullptr;
  parts_->placement.flush();
  const PhysicsEntry* e = parts_->registry.entry(b.slot());
  if (!e || !e->in_world) return nullptr;
  parts_->placement.apply_outside_move(b.slot());
  return btRigidBody::upcast(parts_->registry.entry(b.slot())->object.get());
}

void PhysicsWorld::advance(float scaled_dt) {
  if (!(scaled_dt > 0) || !std::isfinite(scaled_dt)) return;  // time scale 0: no step, no event
  const double h = 1.0 / settings_.rate;
  // At 120 Hz, 0.02 s from empty is 2.4 steps: two run and about 0.0033 s stays for the next
  // frame.
  accumulator_ += scaled_dt;
  // The small allowance keeps a frame of exactly two steps (1/60 s at 120 Hz, in float) at two.
  long due = static_cast<long>(std::floor(accumulator_ / h + 1e-6));
  if (due > settings_.max_steps_per_frame) {
    due = settings_.max_steps_per_frame;
    accumulator_ = 0;  // a slow frame drops the rest rather than spiral
  } else {
    // The allowance can round up to a step that is not quite due, which would leave a tiny
    // negative remainder; the clamp makes it zero.
    accumulator_ = std::max(0.0, accumulator_ - static_cast<double>(due) * h);
  }
  // Set again only after a step that had events, because receivers are the component code that
  // runs between steps.
  bool look_outside = true;
  for (long i = 0; i < due; ++i) {
    // Outside moves come from components between frames, or from event receivers between steps.
    if (look_outside && !(scene_ && moves_seen_valid_ && scene_->outside_moves() == moves_seen_)) {
      parts_->placement.apply_outside_moves();
      if (scene_) {
        moves_seen_ = scene_->outside_moves();
        moves_seen_valid_ = true;
      }
    }
    // Done for each step, so that colliders and bodies added by the previous step's receivers take
    // part in this one.
    parts_->placement.flush();
    step();
    look_outside = !parts_->events.empty();
  }
}

void PhysicsWorld::step() {
  Parts& p = *parts_;
  // Taken before the step because the solver changes velocities, while contact events report the
  // speed of approach. A sleeping body counts as still.
  for (int32_t slot : p.placement.bodies()) {
    PhysicsEntry& e = *p.registry.entry(slot);
    const auto* body = btRigidBody::upcast(e.object.get());
    if (!body) continue;
    e.awake_before = body->isActive();
    e.pre_velocity = e.awake_before ? body->getLinearVelocity() : btVector3(0, 0, 0);
  }
  p.bullet.step(fixed_step());
  ++steps_;
  bool moved = false;
  for (int32_t slot : p.placement.bodies()) {
    PhysicsEntry& e = *p.registry.entry(slot);
    const auto* body = btRigidBody::upcast(e.object.get());
    // Testing both ends of the step also catches a body that fell asleep during it, whose last
    // movement must still reach its object, and one that was woken by it. Kinematic bodies are
    // skipped so that their objects' transforms are not overwritten.
    if (!body || e.body->is_kinematic || !(e.awake_before || body->isActive())) continue;
    // The body frame is the object's pose times the offset, so multiplying by the inverse on the
    // right gives back the object's pose.
    const btTransform t = body->getWorldTransform() * e.inverse_offset;
    e.body->object().set_transform_from_body(to_vec3(t.getOrigin()), to_quat(t.getRotation()));
    moved = true;
  }
  // Trigger volumes that follow a body move after the bodies are synced and before the events are
  // collected.
  if (moved) p.placement.move_followers();
  // Cleared here and not after dispatch: advance still reads the events to decide whether to look
  // for outside moves.
  p.events.clear();
  p.tracker.collect(p.bullet.collision_world(), p.registry, p.events);
  // Comes last, when no loop over the bodies is open, because receivers may add or remove some.
  p.events.dispatch();
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float max_distance) {
  Parts& p = *parts_;
  // Must precede the memo test: pending placements could change the layout that the remembered
  // answer is matched against.
  p.placement.flush();
  const btCollisionWorld& world = p.bullet.collision_world();
  const float length = ray_length(world, ray, max_distance);
  // The last answer is reused only for the same world, layout, ray and length, so a pick and a
  // component's cast through one pixel can share a single cast.
  if (p.last_ray.holds(world, p.bullet.layout(), ray, length)) return p.last_ray.answer();
  const btCollisionObject* struck = nullptr;
  auto hit = cast_ray(world, p.registry, ray, max_distance, &struck);
  p.last_ray.remember(world, p.bullet.layout(), ray, length, hit, struck);
  return hit;
}

static std::optional<Ray> screen_ray(const Scene& scene, Vec2 pixel) {
  const Camera* camera = Camera::main(scene);
  if (!camera) return std::nullopt;
  const Engine& engine = scene.engine();
  const Vec2 screen(static_cast<float>(engine.screen_width()), static_cast<float>(engine.screen_height()));
  return camera->screen_ray(pixel, screen);
}

std::optional<RaycastHit> PhysicsWorld::raycast_from_screen(const Scene& scene, Vec2 pixel) {
  const auto ray = screen_ray(scene, pixel);
  return ray ? raycast(*ray) : std::nullopt;
}

std::optional<RaycastHit> PhysicsWorld::pick_from_screen(const Scene& scene, Vec2 pixel) {
  const auto ray = screen_ray(scene, pixel);
  if (!ray) return std::nullopt;
  Parts& p = *parts_;
  p.placement.flush();
  const btCollisionWorld& world = p.bullet.collision_world();
  const btVector3 from = to_bt(ray->origin);
  // The direction is normalized so that the length is a true distance; the segment spans what the
  // unlimited raycast below would cover.
  const btVector3 to = from + to_bt(glm::normalize(ray->direction)) * ray_length(world, *ray, std::numeric_limits<float>::infinity());
  // A cheap test against bounds comes first. Passing it does not decide the pick: the full cast
  // may still strike nothing, or a nearer collider that is no target.
  if (!p.pick_targets.reached(scene, p.registry, p.bullet.layout(), from, to)) return std::nullopt;
  return raycast(*ray);
}

}  // namespace pf

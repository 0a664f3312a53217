#include "engine/physics/raycast.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/physics/bullet_math.hpp"
#include "engine/physics/physics_registry.hpp"
#include "engine/physics/rigid_body.hpp"

namespace pf {

// Keeps the closest hit and the collider of the compound child it struck; a child whose collider
// has just been removed (its body not yet rebuilt) is passed over.
class ClosestCollider : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestCollider(const btVector3& from, const btVector3& to, const PhysicsRegistry& registry)
      : ClosestRayResultCallback(from, to), registry_(registry) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    const PhysicsEntry* e = registry_.entry(r.m_collisionObject->getUserIndex());
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const int32_t c = e ? e->collider_of_child(child) : -1;
    if (c < 0 || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    collider = c;
    return ClosestRayResultCallback::addSingleResult(r, normal_in_world);
  }

  int32_t collider = -1;

 private:
  const PhysicsRegistry& registry_;
};

float ray_length(const btCollisionWorld& world, const Ray& ray, float max_distance) {
  if (std::isfinite(max_distance)) return max_distance > 0 ? max_distance : 0.0f;
  const btVector3 from = to_bt(ray.origin);
  btVector3 lo, hi;
  world.getBroadphase()->getBroadphaseAabb(lo, hi);
  const btVector3 centre = (lo + hi) * 0.5f;
  const float length = (from - centre).length() + (hi - lo).length() * 0.5f + 1.0f;
  return std::isfinite(length) && length > 0 ? length : 0.0f;  // not finite: an empty world
}

std::optional<RaycastHit> cast_ray(const btCollisionWorld& world, const PhysicsRegistry& registry,
                                   const Ray& ray, float max_distance, const btCollisionObject** struck) {
  if (struck) *struck = nullptr;
  const btVector3 from = to_bt(ray.origin);
  const btVector3 dir = to_bt(glm::normalize(ray.direction));
  const float length = ray_length(world, ray, max_distance);
  if (!(length > 0)) return std::nullopt;
  const btVector3 to = from + dir * length;
  ClosestCollider cb(from, to, registry);
  world.rayTest(from, to, cb);
  if (!cb.hasHit() || cb.collider < 0) return std::nullopt;
  const ColliderRecord& rec = registry.record(cb.collider);
  RaycastHit hit;
  hit.distance = cb.m_closestHitFraction * length;
  hit.point = ray.origin + to_vec3(dir) * hit.distance;
  hit.normal = to_vec3(cb.m_hitNormalWorld.safeNormalize());
  hit.collider = rec.ref;
  hit.object = rec.collider->object().ref();
  const PhysicsEntry* e = registry.entry(cb.m_collisionObject->getUserIndex());
  if (e && e->kind == EntryKind::Trigger) e = registry.entry(e->follows);
  if (e && e->kind == EntryKind::Body) hit.body = e->body->object().ref();
  if (struck) *struck = cb.m_collisionObject;
  return hit;
}

}  // namespace pf

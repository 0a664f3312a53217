#include "engine/physics/raycast.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The objects whose broadphase bounds the ray crosses (and whose filter lets it test them), as
// Bullet's own ray test finds them.
class Candidates : public btBroadphaseRayCallback {
 public:
  Candidates(const btVector3& from, const btVector3& to, const btCollisionWorld::RayResultCallback& filter)
      : filter_(filter) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int k = 0; k < 3; ++k) {
      m_rayDirectionInverse[k] = dir[k] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[k];
      m_signs[k] = m_rayDirectionInverse[k] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (filter_.needsCollision(const_cast<btBroadphaseProxy*>(proxy)))
      found.push_back({static_cast<const btCollisionObject*>(proxy->m_clientObject), 0});
    return true;
  }

  struct Found {
    const btCollisionObject* object;
    float entry;  // the fraction of the ray where it enters the object's bounds
  };
  std::vector<Found> found;

 private:
  const btCollisionWorld::RayResultCallback& filter_;
};

float box_entry(const btVector3& from, const btVector3& to, const btVector3& lo, const btVector3& hi) {
  const btVector3 d = to - from;
  float t0 = 0, t1 = 1;
  for (int k = 0; k < 3; ++k) {
    const float pad = 0.05f + 1e-5f * std::max(std::fabs(lo[k]), std::fabs(hi[k]));
    const float l = lo[k] - pad, h = hi[k] + pad;
    if (std::fabs(d[k]) < 1e-20f) {
      if (from[k] < l || from[k] > h) return 2;
      continue;
    }
    float ta = (l - from[k]) / d[k], tb = (h - from[k]) / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (!(t0 <= t1)) return 2;
  }
  return t0;
}

// Bullet's ray test (btCollisionWorld::rayTest) with the objects tested nearest first: an object
// whose bounds begin beyond the closest hit so far cannot be hit closer, and is not tested.
static void ray_test(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                     btCollisionWorld::RayResultCallback& cb) {
  Candidates candidates(from, to, cb);
  // Walking the broadphase changes nothing in it (Bullet's own const ray test walks it too).
  const_cast<btBroadphaseInterface*>(world.getBroadphase())->rayTest(from, to, candidates);
  for (auto& c : candidates.found) {
    btVector3 lo, hi;
    c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), lo, hi);
    c.entry = box_entry(from, to, lo, hi);
  }
  std::stable_sort(candidates.found.begin(), candidates.found.end(),
                   [](const Candidates::Found& a, const Candidates::Found& b) { return a.entry < b.entry; });
  btTransform from_at, to_at;
  from_at.setIdentity();
  from_at.setOrigin(from);
  to_at.setIdentity();
  to_at.setOrigin(to);
  for (const auto& c : candidates.found) {
    if (cb.m_closestHitFraction == 0 || c.entry > cb.m_closestHitFraction) break;
    btCollisionWorld::rayTestSingle(from_at, to_at, const_cast<btCollisionObject*>(c.object),
                                    c.object->getCollisionShape(), c.object->getWorldTransform(), cb);
  }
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
  ray_test(world, from, to, cb);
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

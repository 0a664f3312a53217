/*
 * Decides whether the last cast can be answered again without casting. remember() stores the ray,
 * its answer and one pose per collision object; holds() walks the same object array against those
 * poses and refuses at the first change that could alter the answer. Objects found to have moved
 * clear of the ray get their stored pose refreshed on the way, so later calls compare against the
 * newer place.
 */
#include "engine/physics/ray_memo.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/raycast.hpp"

namespace pf {

namespace {

// Compares exactly, so the smallest drift counts as a move and sends the object on to the box
// tests.
bool same_place(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

}  // namespace

RayMemo::Pose RayMemo::pose_of(const btCollisionObject& object) {
  Pose p;
  p.object = &object;
  p.at = object.getWorldTransform();
  if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
    p.lo = proxy->m_aabbMin;
    p.hi = proxy->m_aabbMax;
  } else {
    // holds() never takes an object without a proxy as unmoved, whatever these bounds are.
    p.lo = p.hi = btVector3(0, 0, 0);
  }
  return p;
}

bool RayMemo::holds(const btCollisionWorld& world, uint64_t layout, const Ray& ray, float length) {
  if (!valid_ || layout != layout_ || length != length_ || ray.origin != ray_.origin ||
      ray.direction != ray_.direction)
    return false;
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  // Equal sizes are what make indexing poses_ by i valid below.
  if (objects.size() != static_cast<int>(poses_.size())) return false;
  // The ray as the cast sends it, and the part of it before the answer.
  const btVector3 from = to_bt(ray.origin);
  const btVector3 dir = to_bt(glm::normalize(ray.direction));
  const btVector3 end = from + dir * length;
  // With an answer at 3 m on a 10 m ray only the first 3 m matter; after a miss the whole length
  // does, since whatever now reaches the ray could be a hit.
  const btVector3 short_of_answer = from + dir * (answer_ ? answer_->distance : length);
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject& o = *objects[i];
    Pose& was = poses_[static_cast<size_t>(i)];
    if (&o != was.object) return false;
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (proxy && proxy->m_aabbMin == was.lo && proxy->m_aabbMax == was.hi &&
        same_place(o.getWorldTransform(), was.at))
      continue;
    // The answer's distance and normal came from the struck object's old place. After a miss
    // struck_ is null and matches nothing.
    if (&o == struck_) return false;
    const Pose now = pose_of(o);
    // A cast tests an object whose broadphase bounds meet the ray, against its shape where it is.
    if (box_entry(from, end, now.lo, now.hi) <= 1) {
      btVector3 lo, hi;
      o.getCollisionShape()->getAabb(now.at, lo, hi);
      if (box_entry(from, short_of_answer, lo, hi) <= 1) return false;
    }
    // Kept even if a later object makes this call return false: the answer still fits each pose
    // refreshed so far.
    was = now;  // clear of the ray: the answer holds with the object where it is now
  }
  return true;
}

void RayMemo::remember(const btCollisionWorld& world, uint64_t layout, const Ray& ray, float length,
                       const std::optional<RaycastHit>& answer, const btCollisionObject* struck) {
  valid_ = true;
  layout_ = layout;
  ray_ = ray;
  length_ = length;
  answer_ = answer;
  struck_ = struck;
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  poses_.clear();
  poses_.reserve(static_cast<size_t>(objects.size()));
  // Poses are read now, not when the ray was cast, so the world must not change between the cast
  // and this call.
  for (int i = 0; i < objects.size(); ++i) poses_.push_back(pose_of(*objects[i]));
}

}  // namespace pf

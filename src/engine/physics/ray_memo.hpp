#pragma once
// The last ray cast's answer, with every collision object's place and bounds as they were then.
// The pointer's pick and the throw's aim cast the same ray every frame while physics steps move a
// few bodies far from it: the answer holds again as long as the object struck has not moved and
// nothing that moved now reaches the ray short of the answer.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/physics/raycast_hit.hpp"

class btCollisionWorld;

namespace pf {

class RayMemo {
 public:
  // True when the answer remembered is the one a cast of this ray (of this length, see
  // ray_length) would give in the world as it is: the same objects in it (`layout` counts its
  // insertions and withdrawals), the object struck where it was, and every object that moved or
  // had its bounds changed since clear of the ray up to the answer.
  bool holds(const btCollisionWorld& world, uint64_t layout, const Ray& ray, float length);
  const std::optional<RaycastHit>& answer() const { return answer_; }
  // Keeps a cast's answer and the world it was given in; `struck` is the object hit (null for none).
  void remember(const btCollisionWorld& world, uint64_t layout, const Ray& ray, float length,
                const std::optional<RaycastHit>& answer, const btCollisionObject* struck);
  // Nothing remembered (the world is going away, or a test wants a fresh cast).
  void forget() { valid_ = false; }

 private:
  struct Pose {
    const btCollisionObject* object = nullptr;
    btTransform at;
    btVector3 lo, hi;  // the broadphase bounds, which decide whether a ray tests the object at all
  };
  static Pose pose_of(const btCollisionObject& object);

  bool valid_ = false;
  uint64_t layout_ = 0;
  Ray ray_;
  float length_ = 0;
  std::optional<RaycastHit> answer_;
  const btCollisionObject* struck_ = nullptr;
  std::vector<Pose> poses_;
};

}  // namespace pf

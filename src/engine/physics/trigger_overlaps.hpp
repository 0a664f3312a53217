#pragma once
// Which colliders are inside each trigger volume after a step. A volume only needs a yes or a no, so
// its pairs skip Bullet's contact generation (the world's near callback leaves them out): each pair
// of a trigger and a body that the broadphase reports is tested here piece against piece, bounds
// first, then GJK for the distance between the convex pieces, never a penetration depth. Pins stand
// deep inside the score keeper's volume, where the contact path spent most of a step on depths.
// A pair whose two objects have neither moved nor been rebuilt since its last test keeps its answer.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class btCollisionWorld;

namespace pf {

class PhysicsRegistry;
struct PhysicsEntry;

class TriggerOverlaps {
 public:
  // Appends slot_pair(trigger collider, collider) for every collider inside a trigger now; unsorted,
  // possibly repeated.
  void gather(btCollisionWorld& world, const PhysicsRegistry& registry, std::vector<uint64_t>& out);

 private:
  struct Pair {
    uint32_t trigger_generation = 0, other_generation = 0;
    btTransform trigger_at, other_at;
    std::vector<int32_t> inside;  // collider slots of the other entry inside the trigger
    uint64_t seen = 0;            // the gather that last met this pair
  };
  void test(btCollisionWorld& world, const PhysicsEntry& trigger, const PhysicsEntry& other, Pair& pair);

  std::unordered_map<uint64_t, Pair> pairs_;  // by slot_pair(trigger entry, other entry)
  uint64_t gathers_ = 0;
};

}  // namespace pf

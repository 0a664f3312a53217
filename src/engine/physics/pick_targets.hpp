#pragma once
// The collision objects the pointer's pick is for: those holding a collider whose object has a
// component with a pointer moment of its own (or one of no registered type, which may have). A
// pick ray that reaches the bounds of none of them has nobody to tell what it struck, so the
// world answers it without testing a shape.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstdint>
#include <vector>

namespace pf {

class PhysicsRegistry;
class Scene;

class PickTargets {
 public:
  // True when the segment from `from` to `to` meets the broadphase bounds of a target. The list is
  // made again when the scene's structure (components given, objects switched) or the world's set
  // of collision objects has changed since it was made.
  bool reached(const Scene& scene, const PhysicsRegistry& registry, uint64_t layout, const btVector3& from,
               const btVector3& to);

 private:
  void gather(const PhysicsRegistry& registry);

  bool valid_ = false;
  uint64_t scene_ = 0, epoch_ = 0, layout_ = 0;
  std::vector<int32_t> entries_;  // slots of the target entries
};

}  // namespace pf

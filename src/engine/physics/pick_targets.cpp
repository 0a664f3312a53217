#include "engine/physics/pick_targets.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/physics_registry.hpp"
#include "engine/physics/raycast.hpp"

namespace pf {

static bool takes_pointer(const Object& o) {
  return std::any_of(o.components().begin(), o.components().end(),
                     [](const auto& c) { return !c->has_type() || c->type().takes_pointer; });
}

void PickTargets::gather(const PhysicsRegistry& registry) {
  entries_.clear();
  for (int32_t i = 0; i < registry.collider_capacity(); ++i) {
    const ColliderRecord& rec = registry.record(i);
    if (!rec.collider || rec.entry < 0 || !takes_pointer(rec.collider->object())) continue;
    // A trigger volume that follows a body is a collision object of its own: its entry is the one
    // a ray meets, and the record names it.
    if (std::find(entries_.begin(), entries_.end(), rec.entry) == entries_.end()) entries_.push_back(rec.entry);
  }
}

bool PickTargets::reached(const Scene& scene, const PhysicsRegistry& registry, uint64_t layout,
                          const btVector3& from, const btVector3& to) {
  if (!valid_ || scene_ != scene.serial() || epoch_ != scene.structure_epoch() || layout_ != layout) {
    gather(registry);
    valid_ = true;
    scene_ = scene.serial();
    epoch_ = scene.structure_epoch();
    layout_ = layout;
  }
  for (int32_t slot : entries_) {
    const PhysicsEntry* e = registry.entry(slot);
    if (!e || !e->in_world || !e->object) continue;
    const btBroadphaseProxy* proxy = e->object->getBroadphaseHandle();
    // Without bounds in the broadphase the object may still be struck: cast as before.
    if (!proxy || box_entry(from, to, proxy->m_aabbMin, proxy->m_aabbMax) <= 1) return true;
  }
  return false;
}

}  // namespace pf

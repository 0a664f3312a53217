/*
 * Compares the touching entries and trigger overlaps found after a step with those of the step
 * before, and turns the differences into events. Each collect gathers both sets into the next_
 * lists, sorts them, walks them against the kept ones and swaps them in. The drop calls edit the
 * kept sets between steps, so something removed causes no leave event.
 */
#include "engine/physics/contact_tracker.hpp"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/physics_registry.hpp"
#include "engine/physics/slot_pair.hpp"

namespace pf {

static void sort_unique(std::vector<uint64_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Walks two sorted sets, calling `added` for keys only in `now` and `removed` for keys only in `was`.
template <class Added, class Removed>
static void diff(const std::vector<uint64_t>& was, const std::vector<uint64_t>& now, Added&& added,
                 Removed&& removed) {
  // Both inputs must be sorted and free of duplicates. With was {1, 3} and now {3, 4}, 1 is
  // removed, 3 advances both sides silently and 4 is added.
  size_t i = 0, j = 0;
  while (i < was.size() || j < now.size()) {
    if (j == now.size() || (i < was.size() && was[i] < now[j])) {
      removed(was[i++]);
    } else if (i == was.size() || now[j] < was[i]) {
      added(now[j++]);
    } else {
      ++i;
      ++j;
    }
  }
}

void ContactTracker::collect(btCollisionWorld& world, const PhysicsRegistry& registry, PhysicsEvents& out) {
  next_overlaps_.clear();
  next_touches_.clear();
  btDispatcher& dispatcher = *world.getDispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while two bounds overlap, even when the shapes do not touch.
    if (m->getNumContacts() == 0) continue;
    const int32_t sa = m->getBody0()->getUserIndex();
    const int32_t sb = m->getBody1()->getUserIndex();
    const PhysicsEntry* a = registry.entry(sa);
    const PhysicsEntry* b = registry.entry(sb);
    // Trigger pairs make no manifolds; their overlaps come from the volumes' own tests.
    if (!a || !b || a->kind == EntryKind::Trigger || b->kind == EntryKind::Trigger) continue;
    // The smaller slot goes first so that a pair has one key whichever order Bullet holds it in;
    // sort_unique then merges several manifolds of one pair.
    next_touches_.push_back(slot_pair(std::min(sa, sb), std::max(sa, sb)));
  }
  volumes_.gather(world, registry, next_overlaps_);
  sort_unique(next_overlaps_);
  sort_unique(next_touches_);

  auto trigger_event = [&](bool enter) {
    return [&registry, &out, enter](uint64_t k) {
      // Leave events read the records too, so a collider's keys must be dropped before its record
      // is freed.
      out.triggers.push_back({enter, registry.record(pair_first(k)).ref, registry.record(pair_second(k)).ref});
    };
  };
  diff(overlaps_, next_overlaps_, trigger_event(true), trigger_event(false));
  diff(
      touches_, next_touches_,
      [&](uint64_t k) {
        const PhysicsEntry& a = *registry.entry(pair_first(k));
        const PhysicsEntry& b = *registry.entry(pair_second(k));
        out.contacts.push_back({a.event_object().ref(), b.event_object().ref(), to_vec3(a.pre_velocity),
                                to_vec3(b.pre_velocity)});
      },
      [](uint64_t) {});
  // The swap keeps both buffers' memory for reuse; the old keys are cleared at the next collect.
  overlaps_.swap(next_overlaps_);
  touches_.swap(next_touches_);
}

void ContactTracker::drop_collider(int32_t slot) {
  // Erasing keeps the remaining keys in order, which diff relies on.
  std::erase_if(overlaps_, [slot](uint64_t k) { return pair_first(k) == slot || pair_second(k) == slot; });
}

void ContactTracker::drop_entry(int32_t slot) {
  // A key left behind would make a later entry under the same slot number seem to be touching
  // already, and its first contact would go unreported.
  std::erase_if(touches_, [slot](uint64_t k) { return pair_first(k) == slot || pair_second(k) == slot; });
}

}  // namespace pf

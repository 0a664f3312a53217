#include "engine/physics/contact_tracker.hpp"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/physics_registry.hpp"

namespace pf {

static uint64_t key(int32_t a, int32_t b) {
  return (static_cast<uint64_t>(a) << 32) | static_cast<uint32_t>(b);
}
static int32_t high(uint64_t k) {
  return static_cast<int32_t>(k >> 32);
}
static int32_t low(uint64_t k) {
  return static_cast<int32_t>(k & 0xffffffffu);
}

static void sort_unique(std::vector<uint64_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Walks two sorted sets, calling `added` for keys only in `now` and `removed` for keys only in `was`.
template <class Added, class Removed>
static void diff(const std::vector<uint64_t>& was, const std::vector<uint64_t>& now, Added&& added,
                 Removed&& removed) {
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

void ContactTracker::collect(btDispatcher& dispatcher, const PhysicsRegistry& registry, PhysicsEvents& out) {
  next_overlaps_.clear();
  next_touches_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const int32_t sa = m->getBody0()->getUserIndex();
    const int32_t sb = m->getBody1()->getUserIndex();
    const PhysicsEntry* a = registry.entry(sa);
    const PhysicsEntry* b = registry.entry(sb);
    if (!a || !b) continue;
    const bool ta = a->kind == EntryKind::Trigger;
    const bool tb = b->kind == EntryKind::Trigger;
    if (ta && tb) continue;
    if (!ta && !tb) {
      next_touches_.push_back(key(std::min(sa, sb), std::max(sa, sb)));
      continue;
    }
    // A trigger overlaps a collider while some contact point of theirs is at or below zero distance
    // (Bullet keeps points a little apart too, which are not yet inside).
    const PhysicsEntry* trigger = ta ? a : b;
    const PhysicsEntry* other = ta ? b : a;
    if (trigger->follows == (ta ? sb : sa)) continue;  // a trigger never reports its own body
    const int32_t trigger_slot = trigger->collider->slot();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      if (pt.getDistance() > 0) continue;
      const int32_t c = other->collider_of_child(ta ? pt.m_index1 : pt.m_index0);
      if (c >= 0) next_overlaps_.push_back(key(trigger_slot, c));
    }
  }
  sort_unique(next_overlaps_);
  sort_unique(next_touches_);

  auto trigger_event = [&](bool enter) {
    return [&registry, &out, enter](uint64_t k) {
      out.triggers.push_back({enter, registry.record(high(k)).ref, registry.record(low(k)).ref});
    };
  };
  diff(overlaps_, next_overlaps_, trigger_event(true), trigger_event(false));
  diff(
      touches_, next_touches_,
      [&](uint64_t k) {
        const PhysicsEntry& a = *registry.entry(high(k));
        const PhysicsEntry& b = *registry.entry(low(k));
        out.contacts.push_back({a.event_object().ref(), b.event_object().ref(), to_vec3(a.pre_velocity),
                                to_vec3(b.pre_velocity)});
      },
      [](uint64_t) {});
  overlaps_.swap(next_overlaps_);
  touches_.swap(next_touches_);
}

void ContactTracker::drop_collider(int32_t slot) {
  std::erase_if(overlaps_, [slot](uint64_t k) { return high(k) == slot || low(k) == slot; });
}

void ContactTracker::drop_entry(int32_t slot) {
  std::erase_if(touches_, [slot](uint64_t k) { return high(k) == slot || low(k) == slot; });
}

}  // namespace pf

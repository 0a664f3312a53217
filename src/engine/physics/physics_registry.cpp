/*
 * Hands out integer slots for entries and collider records, each table with its own stack of freed
 * slots that is used up before the table grows. Entries sit behind unique_ptr, so their addresses
 * survive growth; records are held by value, so a later add_collider can leave references to them
 * dangling.
 */
#include "engine/physics/physics_registry.hpp"

#include <cassert>

#include "engine/core/object.hpp"

namespace pf {

int32_t PhysicsRegistry::add_entry(EntryKind kind) {
  int32_t slot;
  if (!free_entries_.empty()) {
    slot = free_entries_.back();
    free_entries_.pop_back();
  } else {
    slot = static_cast<int32_t>(entries_.size());
    entries_.emplace_back();
  }
  entries_[static_cast<size_t>(slot)] = std::make_unique<PhysicsEntry>();
  entries_[static_cast<size_t>(slot)]->kind = kind;
  return slot;
}

void PhysicsRegistry::free_entry(int32_t slot) {
  assert(entry(slot));
  entries_[static_cast<size_t>(slot)].reset();
  // Freeing 2 and then 5 makes the next two additions return 5, then 2.
  free_entries_.push_back(slot);
}

PhysicsEntry* PhysicsRegistry::entry(int32_t slot) const {
  // Out-of-range slots give null too, so -1 can be passed without a check.
  if (slot < 0 || slot >= entry_capacity()) return nullptr;
  return entries_[static_cast<size_t>(slot)].get();
}

int32_t PhysicsRegistry::add_collider(Collider& collider) {
  int32_t slot;
  if (!free_records_.empty()) {
    slot = free_records_.back();
    free_records_.pop_back();
  } else {
    slot = static_cast<int32_t>(records_.size());
    records_.emplace_back();
  }
  ColliderRecord& r = record(slot);
  r = ColliderRecord{};
  r.collider = &collider;
  Object& o = collider.object();
  // The handle names the collider by its index in the object's component list, so the collider
  // must already be there; otherwise ref keeps its default.
  for (uint32_t i = 0; i < o.components().size(); ++i)
    if (o.components()[i].get() == &collider) r.ref = ComponentRef<Collider>(o.ref(), i);
  return slot;
}

void PhysicsRegistry::free_collider(int32_t slot) {
  assert(record(slot).collider);
  record(slot) = ColliderRecord{};
  free_records_.push_back(slot);
}

}  // namespace pf

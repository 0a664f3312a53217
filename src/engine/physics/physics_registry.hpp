#pragma once
// The slot tables of the physics world: its entries (Bullet collision objects) and the collider
// components it knows. Freed slots are reused last-freed first, an order that
// depends only on the order of additions and removals, so runs repeat exactly.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/physics_entry.hpp"

namespace pf {

class PhysicsRegistry {
 public:
  // A new entry of a kind; its slot.
  int32_t add_entry(EntryKind kind);
  // Frees an entry (and the Bullet object it owns, which must be out of the world).
  void free_entry(int32_t slot);
  // The entry in a slot, or null when the slot is free.
  PhysicsEntry* entry(int32_t slot) const;
  // Slots in use or freed: entries are found by iterating 0..entry_capacity().
  int32_t entry_capacity() const { return static_cast<int32_t>(entries_.size()); }

  // A new collider record for a collider; its slot.
  int32_t add_collider(Collider& collider);
  // Frees a collider record.
  void free_collider(int32_t slot);
  // The record in a slot (its collider is null when the slot is free).
  ColliderRecord& record(int32_t slot) { return records_[static_cast<size_t>(slot)]; }
  const ColliderRecord& record(int32_t slot) const { return records_[static_cast<size_t>(slot)]; }
  // Records in use or freed.
  int32_t collider_capacity() const { return static_cast<int32_t>(records_.size()); }

 private:
  std::vector<std::unique_ptr<PhysicsEntry>> entries_;
  std::vector<int32_t> free_entries_;
  std::vector<ColliderRecord> records_;
  std::vector<int32_t> free_records_;
};

}  // namespace pf

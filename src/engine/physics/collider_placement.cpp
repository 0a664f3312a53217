// Collider placement.
//   1. components coming and going (add_*, remove_*)
//   2. flush: claiming, placing, rebuilding
//   3. outside moves
#include "engine/physics/collider_placement.hpp"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/physics/entry_builder.hpp"
#include "engine/physics/object_pose.hpp"
#include "engine/physics/rigid_body.hpp"

namespace pf {

// Finds the first rigid body on the object that is in the physics world, or null. A body with slot
// -1 is passed over, so after remove_body its colliders look further up for an owner.
static RigidBody* registered_body(const Object& o) {
  for (const auto& c : o.components())
    if (auto* rb = dynamic_cast<RigidBody*>(c.get()); rb && rb->slot() >= 0) return rb;
  return nullptr;
}

// Calls f for each collider in the world on `root` and below it, in hierarchy order, without going
// into objects that have a body of their own.
template <class F>
static void for_each_collider_below(Object& root, F&& f) {
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // The root is exempt because callers start from an object that carries the very body whose
    // colliders they want.
    if (o != &root && registered_body(*o)) continue;
    for (const auto& c : o->components())
      if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->slot() >= 0) f(*col);
    // Pushed in reverse so that the first child is popped first: with children A and B, the visit
    // goes A, everything below A, then B.
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
}

static int depth_of(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

// ---- 1. components coming and going ----------------------------------------------------------

void ColliderPlacement::add_collider(Collider& c) {
  if (c.slot() >= 0) return;
  c.set_slot(registry_.add_collider(c));
  queue(c.slot());
}

// Undoes whatever placement the collider has: an entry of its own goes entirely, while a share in
// a body is struck from that body's lists. The tracker forgets the slot before the registry frees
// it, so no later leave event reads the freed record.
void ColliderPlacement::remove_collider(Collider& c) {
  const int32_t slot = c.slot();
  if (slot < 0) return;
  ColliderRecord& rec = registry_.record(slot);
  PhysicsEntry* e = registry_.entry(rec.entry);
  if (e && e->kind != EntryKind::Body && e->collider == &c) {
    discard_entry(rec.entry);
  } else if (e && e->kind == EntryKind::Body) {
    // The body's compound keeps the shape until its rebuild at the next flush; contacts and rays
    // meanwhile report no collider for it.
    std::replace(e->child_collider.begin(), e->child_collider.end(), slot, -1);
    // Struck out now because rebuild_body and remove_body read the record of each listed member,
    // and this one is about to be freed.
    std::erase(e->members, slot);
    mark_dirty(rec.entry);
  }
  tracker_.drop_collider(slot);
  registry_.free_collider(slot);
  c.set_slot(-1);
}

// The entry exists at once, so owner_body can find the body straight away, but it gets its Bullet
// object in the next flush. A second call for the same body does nothing.
void ColliderPlacement::add_body(RigidBody& rb) {
  if (rb.slot() >= 0) return;
  const int32_t slot = registry_.add_entry(EntryKind::Body);
  registry_.entry(slot)->body = &rb;
  rb.set_slot(slot);
  new_bodies_.emplace_back(slot, &rb);
}

void ColliderPlacement::remove_body(RigidBody& rb) {
  const int32_t slot = rb.slot();
  if (slot < 0) return;
  PhysicsEntry& e = *registry_.entry(slot);
  // Its colliders that stay (rare: they go with it when its object goes) are placed anew.
  for (int32_t m : e.members) {
    ColliderRecord& rec = registry_.record(m);
    // A member that place() has already given to another body stays in this list until the
    // rebuild, so the record decides who owns it.
    if (rec.collider && rec.entry == slot) {
      rec.entry = -1;
      queue(m);
    }
  }
  // Triggers that follow this body hold its slot number, which is about to be freed. Once queued,
  // they look for another owner at the flush, when this body's slot is -1 and the search passes it
  // by.
  for (int32_t f = 0; f < registry_.entry_capacity(); ++f)
    if (PhysicsEntry* t = registry_.entry(f); t && t->kind == EntryKind::Trigger && t->follows == slot)
      queue(t->collider->slot());
  discard_entry(slot);
  rb.set_slot(-1);
}

void ColliderPlacement::discard_entry(int32_t slot) {
  PhysicsEntry& e = *registry_.entry(slot);
  if (e.in_world) {
    // Neighbours are woken while the contacts still exist, since withdrawing removes them and a
    // body asleep on this object would stay hanging there. Triggers hold nothing up, so they wake
    // nobody.
    if (e.kind != EntryKind::Trigger) bullet_.wake_touching(*e.object);
    bullet_.withdraw(e);
  }
  tracker_.drop_entry(slot);
  registry_.free_entry(slot);
  lists_stale_ = true;
}

void ColliderPlacement::queue(int32_t collider_slot) {
  ColliderRecord& rec = registry_.record(collider_slot);
  // The flag keeps a collider from waiting twice, however many callers queue it before the flush.
  if (rec.pending) return;
  rec.pending = true;
  // The pointer travels with the slot so that flush can tell whether the slot still belongs to the
  // same collider.
  pending_.emplace_back(collider_slot, rec.collider);
}

// Repeated requests are fine, as flush merges them; a slot that holds no body is ignored.
void ColliderPlacement::mark_dirty(int32_t body_slot) {
  if (PhysicsEntry* e = registry_.entry(body_slot); e && e->kind == EntryKind::Body)
    dirty_.emplace_back(body_slot, e->body);
}

// ---- 2. flush ----------------------------------------------------------------------------------

void ColliderPlacement::flush() {
  // A rebuild can hand colliders back for placing (one moved out from under its body), so go round
  // until nothing waits; each round settles at least the colliders it started with.
  while (!new_bodies_.empty() || !pending_.empty() || !dirty_.empty()) {
    // A body may leave while it waits, so its slot must still hold a body entry with the same
    // pointer before anything is done for it.
    auto valid_body = [&](const std::pair<int32_t, RigidBody*>& b) {
      const PhysicsEntry* e = registry_.entry(b.first);
      return e && e->kind == EntryKind::Body && e->body == b.second;
    };
    std::vector<std::pair<int32_t, RigidBody*>> fresh;
    // Each list is swapped out before it is walked, so work queued meanwhile goes to a fresh list
    // instead of growing the one under iteration.
    fresh.swap(new_bodies_);
    for (const auto& b : fresh)
      if (valid_body(b)) {
        // Claiming comes before placing so that the colliders it queues are placed in this same
        // round, with their pending flags cleared before rebuild_body looks at them.
        claim_below(b.first);
        mark_dirty(b.first);
      }
    std::vector<std::pair<int32_t, Collider*>> placing;
    placing.swap(pending_);
    for (const auto& [slot, collider] : placing) {
      ColliderRecord& rec = registry_.record(slot);
      if (rec.collider != collider || !rec.pending) continue;
      rec.pending = false;
      place(slot);
    }
    std::vector<std::pair<int32_t, RigidBody*>> rebuilding;
    rebuilding.swap(dirty_);
    // Sorting brings duplicates together for unique, so a body marked by five colliders is rebuilt
    // once, and makes the rebuild order follow slot numbers.
    std::sort(rebuilding.begin(), rebuilding.end());
    rebuilding.erase(std::unique(rebuilding.begin(), rebuilding.end()), rebuilding.end());
    for (const auto& b : rebuilding)
      if (valid_body(b)) rebuild_body(b.first);
  }
  if (lists_stale_) refresh_lists();
}

// Queues the colliders below a new body whoever holds them now; place() then takes them from a
// body higher up, or ends their time as static objects.
void ColliderPlacement::claim_below(int32_t body_slot) {
  for_each_collider_below(registry_.entry(body_slot)->body->object(), [&](Collider& c) { queue(c.slot()); });
}

int32_t ColliderPlacement::owner_body(const Collider& c) const {
  for (const Object* o = &c.object(); o; o = o->parent())
    if (RigidBody* rb = registered_body(*o)) return rb->slot();
  return -1;
}

void ColliderPlacement::place(int32_t slot) {
  ColliderRecord& rec = registry_.record(slot);
  Collider& c = *rec.collider;
  const int32_t owner = owner_body(c);
  PhysicsEntry* cur = registry_.entry(rec.entry);
  // True when the entry was made for this collider alone (static or trigger), false when it is a
  // share in a body's compound.
  const bool own_entry = cur && cur->kind != EntryKind::Body && cur->collider == &c;
  if (cur && cur->kind == EntryKind::Body && rec.entry != owner) mark_dirty(rec.entry);  // leaves that body

  // A solid collider under a body gets no Bullet object here; marking the body dirty makes the
  // rebuild later in the flush add its shape.
  if (!c.is_trigger && owner >= 0) {
    if (own_entry) discard_entry(rec.entry);
    rec.entry = owner;
    mark_dirty(owner);
    return;
  }
  const EntryKind kind = c.is_trigger ? EntryKind::Trigger : EntryKind::Static;
  // An entry of the right kind is reused and just rebuilt; a static entry whose collider has
  // become a trigger is dropped for a new one.
  if (!own_entry || cur->kind != kind) {
    if (own_entry) discard_entry(rec.entry);
    rec.entry = registry_.add_entry(kind);
    registry_.entry(rec.entry)->collider = &c;
  }
  registry_.entry(rec.entry)->follows = c.is_trigger ? owner : -1;
  rebuild_collider_entry(rec.entry);
}

void ColliderPlacement::rebuild_collider_entry(int32_t slot) {
  PhysicsEntry& e = *registry_.entry(slot);
  if (e.in_world) {
    if (e.kind == EntryKind::Static) bullet_.wake_touching(*e.object);
    bullet_.withdraw(e);
  }
  build_collider_entry(e);
  const PhysicsEntry* body = registry_.entry(e.follows);
  // Taken with the same two objects that apply_outside_moves compares with; a different pair could
  // make an unmoved collider look moved.
  e.stamp = outside_changes(e.collider->object(), body ? &body->body->object() : nullptr);
  bullet_.insert(e, slot);
  // Bodies at the new place had no contact with the old shape, so the earlier wake_touching could
  // not reach them.
  if (e.kind == EntryKind::Static) bullet_.wake_in_bounds(*e.object);
  lists_stale_ = true;
}

// Gathers the members afresh from the hierarchy instead of trusting the old list, then swaps the
// Bullet object for one built from them. Old members that were not found again go back to the
// queue, which is why flush loops.
void ColliderPlacement::rebuild_body(int32_t slot) {
  PhysicsEntry& e = *registry_.entry(slot);
  Object& root = e.body->object();
  std::vector<Collider*> members;
  for_each_collider_below(root, [&](Collider& c) {
    if (c.is_trigger) return;
    ColliderRecord& rec = registry_.record(c.slot());
    if (rec.pending) return;  // placed in the next round
    rec.entry = slot;
    rec.stamp = outside_changes(c.object(), &root);
    members.push_back(&c);
  });
  // A former member no longer below the body (its object moved elsewhere) is placed anew.
  for (int32_t m : e.members) {
    ColliderRecord& rec = registry_.record(m);
    if (rec.collider && rec.entry == slot &&
        std::find(members.begin(), members.end(), rec.collider) == members.end()) {
      rec.entry = -1;
      queue(m);
    }
  }
  if (e.in_world) {
    bullet_.wake_touching(*e.object);
    bullet_.withdraw(e);
  }
  // Read before the build, which fills in the object. It limits starts_asleep to the first build;
  // a later rebuild wakes the body, as its shape may no longer rest where it did.
  const bool first = !e.object;
  build_body_entry(e, members, units_per_metre_);
  e.depth = depth_of(root);
  e.stamp = outside_changes(root, nullptr);
  bullet_.insert(e, slot);
  if (!e.body->is_kinematic) {
    if (first && e.body->starts_asleep)
      e.object->setActivationState(ISLAND_SLEEPING);  // woken like any sleeper, by a touch or a force
    else
      e.object->activate(true);
  }
  lists_stale_ = true;
}

void ColliderPlacement::refresh_lists() {
  bodies_.clear();
  followers_.clear();
  for (int32_t s = 0; s < registry_.entry_capacity(); ++s) {
    const PhysicsEntry* e = registry_.entry(s);
    if (!e || !e->in_world) continue;
    if (e->kind == EntryKind::Body) bodies_.push_back(s);
    if (e->kind == EntryKind::Trigger && e->follows >= 0) followers_.push_back(s);
  }
  // Stable, so bodies of equal depth keep slot order: slots 0, 1, 2 with depths 1, 0, 1 come out
  // as 1, 0, 2.
  std::stable_sort(bodies_.begin(), bodies_.end(), [&](int32_t a, int32_t b) {
    return registry_.entry(a)->depth < registry_.entry(b)->depth;
  });
  lists_stale_ = false;
}

// ---- 3. outside moves --------------------------------------------------------------------------

void ColliderPlacement::apply_outside_move(int32_t slot) {
  PhysicsEntry& e = *registry_.entry(slot);
  Object& o = e.body->object();
  const uint64_t stamp = outside_changes(o, nullptr);
  if (stamp == e.stamp || !e.in_world) return;
  e.stamp = stamp;
  if (world_scale(o) != e.scale) {  // a new size: a new shape, then on to the new place at rest
    mark_dirty(slot);
    flush();
  }
  // Fetched again because the flush may have replaced the Bullet object.
  auto* body = btRigidBody::upcast(registry_.entry(slot)->object.get());
  if (!body) return;
  const btTransform t = world_pose(o) * e.offset;
  body->setWorldTransform(t);
  // A kinematic body keeps its old interpolation transform, from which Bullet works out its
  // velocity over the step. For a dynamic body both transforms and all velocities are reset, or
  // the old motion would carry on from the new place.
  if (!e.body->is_kinematic) {
    body->setInterpolationWorldTransform(t);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    bullet_.wake_touching(*body);
    body->activate(true);
  }
  bullet_.update_bounds(*body);
}

// Flushes first so that newcomers have entries, then compares stamps: entries in the first loop,
// members within bodies in the second. The second flush rebuilds the bodies marked on the way and
// refreshes followers_ for the last step.
void ColliderPlacement::apply_outside_moves() {
  flush();
  // Goes by slot and fetches the entry anew each time, because apply_outside_move can flush and so
  // change the registry during the loop.
  for (int32_t slot = 0; slot < registry_.entry_capacity(); ++slot) {
    PhysicsEntry* e = registry_.entry(slot);
    if (!e || !e->in_world) continue;
    if (e->kind == EntryKind::Body) {
      apply_outside_move(slot);
      continue;
    }
    const PhysicsEntry* body = registry_.entry(e->follows);
    const Object& o = e->collider->object();
    const uint64_t stamp = outside_changes(o, body ? &body->body->object() : nullptr);
    if (stamp == e->stamp) continue;
    if (world_scale(o) != e->scale) {  // a new size needs a new shape
      rebuild_collider_entry(slot);
      continue;
    }
    // Only moved (an animated or scripted object): the same shape goes to the new place.
    e->stamp = stamp;
    // Two wakes surround the move: this one for bodies resting on the old place, the one after
    // update_bounds for those now overlapped.
    if (e->kind == EntryKind::Static) bullet_.wake_touching(*e->object);
    e->object->setWorldTransform(world_pose(o));
    e->object->setInterpolationWorldTransform(e->object->getWorldTransform());
    bullet_.update_bounds(*e->object);
    if (e->kind == EntryKind::Static) bullet_.wake_in_bounds(*e->object);
  }
  for (int32_t slot = 0; slot < registry_.collider_capacity(); ++slot) {
    ColliderRecord& rec = registry_.record(slot);
    const PhysicsEntry* e = registry_.entry(rec.entry);
    if (!rec.collider || !e || e->kind != EntryKind::Body) continue;
    // Compares with the stamp rebuild_body took relative to the body; a changed one means the
    // shape sits elsewhere in the compound, which calls for a rebuild.
    if (outside_changes(rec.collider->object(), &e->body->object()) != rec.stamp) mark_dirty(rec.entry);
  }
  flush();
  move_followers();
}

// Uses the listed slots without checking them, so a flush must come between discarding an entry
// and this call.
void ColliderPlacement::move_followers() {
  for (int32_t slot : followers_) {
    PhysicsEntry& e = *registry_.entry(slot);
    e.object->setWorldTransform(world_pose(e.collider->object()));
    bullet_.update_bounds(*e.object);
  }
}

}  // namespace pf

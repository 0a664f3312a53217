#include "engine/physics/trigger_overlaps.hpp"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/physics_registry.hpp"
#include "engine/physics/slot_pair.hpp"

namespace pf {

namespace {

// One convex piece of an object where it stands now, with its bounds.
struct Piece {
  const btConvexShape* shape = nullptr;
  btTransform at;
  btVector3 lo, hi;
  int child = -1;  // its index in the object's compound, -1 for an object of one shape
};

// The object's pieces; false when some piece is not convex (a triangle mesh), which only Bullet's
// own algorithms can test.
bool pieces_of(const btCollisionObject& o, std::vector<Piece>& out) {
  out.clear();
  const btCollisionShape* shape = o.getCollisionShape();
  const btTransform& at = o.getWorldTransform();
  auto add = [&out](const btCollisionShape* s, const btTransform& t, int child) {
    if (!s->isConvex()) return false;
    Piece p;
    p.shape = static_cast<const btConvexShape*>(s);
    p.at = t;
    p.child = child;
    s->getAabb(t, p.lo, p.hi);
    out.push_back(p);
    return true;
  };
  if (!shape->isCompound()) return add(shape, at, -1);
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (!add(compound->getChildShape(i), at * compound->getChildTransform(i), i)) return false;
  return true;
}

bool bounds_meet(const Piece& a, const Piece& b) {
  for (int k = 0; k < 3; ++k)
    if (a.hi[k] < b.lo[k] || b.hi[k] < a.lo[k]) return false;
  return true;
}

// Two convex pieces overlap when the distance between their cores is within their margins, as a
// contact point at or below zero distance would say; GJK finds that without a penetration depth.
bool pieces_meet(const Piece& a, const Piece& b) {
  btVector3 guess = b.at.getOrigin() - a.at.getOrigin();
  if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
  btGjkEpaSolver2::sResults r;
  if (btGjkEpaSolver2::Distance(a.shape, a.at, b.shape, b.at, guess, r))
    return r.distance <= a.shape->getMargin() + b.shape->getMargin();
  // Inside each other, or GJK gave up on shapes that are just touching.
  return r.status == btGjkEpaSolver2::sResults::Penetrating || r.status == btGjkEpaSolver2::sResults::GJK_Failed;
}

// Bullet's own test of one pair, for pieces GJK cannot take: the children of `other` with a contact
// point at or below zero distance.
struct ChildrenInContact : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* other = nullptr;
  std::vector<int> children;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper*, int, int index1) override {
    if (cp.getDistance() <= 0) children.push_back(w0->getCollisionObject() == other ? index0 : index1);
    return 0;
  }
};

bool same_place(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

}  // namespace

void TriggerOverlaps::test(btCollisionWorld& world, const PhysicsEntry& trigger, const PhysicsEntry& other,
                           Pair& pair) {
  pair.inside.clear();
  static thread_local std::vector<Piece> volume, body;
  if (pieces_of(*trigger.object, volume) && pieces_of(*other.object, body)) {
    for (const Piece& b : body) {
      const int32_t c = other.collider_of_child(b.child);
      // A collider is inside once one of its pieces is: the rest of it need not be tested.
      if (c < 0 || std::find(pair.inside.begin(), pair.inside.end(), c) != pair.inside.end()) continue;
      for (const Piece& v : volume)
        if (bounds_meet(v, b) && pieces_meet(v, b)) {
          pair.inside.push_back(c);
          break;
        }
    }
  } else {
    ChildrenInContact contact;
    contact.other = other.object.get();
    world.contactPairTest(trigger.object.get(), other.object.get(), contact);
    for (int child : contact.children)
      if (const int32_t c = other.collider_of_child(child); c >= 0) pair.inside.push_back(c);
  }
  std::sort(pair.inside.begin(), pair.inside.end());
  pair.inside.erase(std::unique(pair.inside.begin(), pair.inside.end()), pair.inside.end());
}

void TriggerOverlaps::gather(btCollisionWorld& world, const PhysicsRegistry& registry, std::vector<uint64_t>& out) {
  ++gathers_;
  btBroadphasePairArray& found = world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < found.size(); ++i) {
    const auto* a = static_cast<const btCollisionObject*>(found[i].m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(found[i].m_pProxy1->m_clientObject);
    // Only volumes go without contact response: a pair of two that have it (or lack it) is no
    // volume's, and is passed over before its entries are looked up.
    if (a->hasContactResponse() == b->hasContactResponse()) continue;
    const int32_t sa = a->getUserIndex(), sb = b->getUserIndex();
    const PhysicsEntry* ea = registry.entry(sa);
    const PhysicsEntry* eb = registry.entry(sb);
    if (!ea || !eb) continue;
    const bool ta = ea->kind == EntryKind::Trigger, tb = eb->kind == EntryKind::Trigger;
    if (ta == tb) continue;
    const PhysicsEntry& trigger = ta ? *ea : *eb;
    const PhysicsEntry& other = ta ? *eb : *ea;
    const int32_t trigger_slot = ta ? sa : sb, other_slot = ta ? sb : sa;
    if (trigger.follows == other_slot) continue;  // a trigger never reports its own body
    auto [it, added] = pairs_.try_emplace(slot_pair(trigger_slot, other_slot));
    Pair& pair = it->second;
    pair.seen = gathers_;
    const btTransform& trigger_at = trigger.object->getWorldTransform();
    const btTransform& other_at = other.object->getWorldTransform();
    if (added || pair.trigger_generation != trigger.generation || pair.other_generation != other.generation ||
        !same_place(pair.trigger_at, trigger_at) || !same_place(pair.other_at, other_at)) {
      test(world, trigger, other, pair);
      pair.trigger_generation = trigger.generation;
      pair.other_generation = other.generation;
      pair.trigger_at = trigger_at;
      pair.other_at = other_at;
    }
    const int32_t volume = trigger.collider->slot();
    for (int32_t c : pair.inside) out.push_back(slot_pair(volume, c));
  }
  std::erase_if(pairs_, [this](const auto& p) { return p.second.seen != gathers_; });
}

}  // namespace pf

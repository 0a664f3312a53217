#include "engine/physics/bullet_world.hpp"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/turned_spheres_box_algorithm.hpp"
#include "engine/physics/turned_spheres_sphere_algorithm.hpp"

namespace pf {

// Pairs with a trigger volume (the only objects without contact response) make no contact points:
// TriggerOverlaps answers for them after the step.
static void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (a->hasContactResponse() && b->hasContactResponse()) btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Islands of bodies that touch. Bullet joins two bodies into one island when their bounds overlap,
// and an island sleeps only when every body in it is still: a pin lying at rest in the pit stayed
// awake while another pin rocked within its bounds (and, once asleep, was woken by it again and
// again). Here bodies join when their manifold holds a contact point, so a pin at rest sleeps
// unless it leans on something moving, and a sleeping pin wakes in the step something touches it.
// Only a body put to sleep where it stands (a new rack's pin) still joins an awake body whose
// bounds overlap its own, and so wakes as Bullet wakes it, a little before the first touch: the
// lane's carry was tuned so (a rack whose pins woke only at the touch struck 88 % of the hooked
// pocket balls instead of 62 %).
class ContactIslands final : public btSimulationIslandManager {
 public:
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    int index = 0;
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      btCollisionObject* o = objects[i];
      if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
      o->setCompanionId(-1);
      o->setHitFraction(1);
    }
    initUnionFind(index);
    auto join = [this](const btCollisionObject* a, const btCollisionObject* b) {
      if (a->mergesSimulationIslands() && b->mergesSimulationIslands())
        getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
    };
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
      if (m->getNumContacts() > 0) join(m->getBody0(), m->getBody1());
    }
    btOverlappingPairCache* pairs = world->getPairCache();
    const btBroadphasePair* pair = pairs->getOverlappingPairArrayPtr();
    for (int i = 0; i < pairs->getNumOverlappingPairs(); ++i, ++pair) {
      const auto* a = static_cast<const btCollisionObject*>(pair->m_pProxy0->m_clientObject);
      const auto* b = static_cast<const btCollisionObject*>(pair->m_pProxy1->m_clientObject);
      if (placed_asleep(*a) != placed_asleep(*b) && (a->isActive() || b->isActive())) join(a, b);
    }
  }

 private:
  // Put to sleep where it stands (a new rack's pin), not come to rest by itself: Bullet counts a
  // body's time at rest up to its sleep and keeps it while it sleeps; a body put to sleep has none.
  static bool placed_asleep(const btCollisionObject& o) {
    return o.getActivationState() == ISLAND_SLEEPING && o.getDeactivationTime() < gDeactivationTime;
  }
};

class ContactIslandWorld final : public btDiscreteDynamicsWorld {
 public:
  ContactIslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
    if (m_ownsIslandManager) {
      m_islandManager->~btSimulationIslandManager();
      btAlignedFree(m_islandManager);
    }
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
  }

 private:
  ContactIslands islands_;
};

// Bullet's pools of contact manifolds and collision algorithms are made whole (and written through)
// up front: 4096 of each by default, some 4.5 MB, where a lane's pins and ball touch in a few dozen
// pairs. Smaller pools hold a game's contacts; past them Bullet takes memory from the heap.
static btDefaultCollisionConstructionInfo pool_sizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

BulletWorld::BulletWorld(const btVector3& gravity)
    : config_(std::make_unique<btDefaultCollisionConfiguration>(pool_sizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<ContactIslandWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
  world_->setGravity(gravity);
  dispatcher_->setNearCallback(near_callback);
  use_turned_spheres_box_contacts(*dispatcher_);
  use_turned_spheres_sphere_contacts(*dispatcher_);
  // Sleeping and static objects keep their bounds; those moved by hand are updated one by one.
  world_->setForceUpdateAllAabbs(false);
}

void BulletWorld::set_solver_iterations(int iterations) {
  world_->getSolverInfo().m_numIterations = iterations;
}

BulletWorld::~BulletWorld() {
  // Entries own their collision objects and are removed by the world before this; any left over
  // are taken out here so Bullet frees nothing it does not own.
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
    world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void BulletWorld::insert(PhysicsEntry& e, int32_t slot) {
  using Filter = btBroadphaseProxy::CollisionFilterGroups;
  e.object->setUserIndex(slot);
  e.generation = ++insertions_;
  ++layout_;
  if (auto* body = btRigidBody::upcast(e.object.get())) {
    if (body->isKinematicObject())
      world_->addRigidBody(body, Filter::KinematicFilter,
                           Filter::AllFilter ^ Filter::StaticFilter ^ Filter::KinematicFilter);
    else
      world_->addRigidBody(body, Filter::DefaultFilter, Filter::AllFilter);
  } else if (e.kind == EntryKind::Trigger) {
    // Triggers see moving bodies only: no static scenery and no other trigger.
    world_->addCollisionObject(e.object.get(), Filter::SensorTrigger,
                               Filter::AllFilter ^ Filter::StaticFilter ^ Filter::SensorTrigger);
  } else {
    world_->addCollisionObject(e.object.get(), Filter::StaticFilter,
                               Filter::AllFilter ^ Filter::StaticFilter);
  }
  e.in_world = true;
}

void BulletWorld::withdraw(PhysicsEntry& e) {
  if (!e.in_world) return;
  ++layout_;
  if (auto* body = btRigidBody::upcast(e.object.get()))
    world_->removeRigidBody(body);
  else
    world_->removeCollisionObject(e.object.get());
  e.in_world = false;
}

void BulletWorld::step(btScalar h) {
  world_->stepSimulation(h, 0, h);
}

void BulletWorld::wake_touching(const btCollisionObject& object) {
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    // Bullet hands out manifold bodies as const; waking one changes only its activation state.
    if (a == &object) const_cast<btCollisionObject*>(b)->activate();
    if (b == &object) const_cast<btCollisionObject*>(a)->activate();
  }
}

void BulletWorld::wake_in_bounds(const btCollisionObject& object) {
  struct Waker : btBroadphaseAabbCallback {
    const btCollisionObject* self;
    bool process(const btBroadphaseProxy* proxy) override {
      auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (other != self) other->activate();  // static and trigger objects ignore a plain activate
      return true;
    }
  } waker;
  waker.self = &object;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  broadphase_->aabbTest(lo, hi, waker);
}

void BulletWorld::update_bounds(btCollisionObject& object) {
  world_->updateSingleAabb(&object);
}

const btCollisionWorld& BulletWorld::collision_world() const {
  return *world_;
}

btCollisionWorld& BulletWorld::collision_world() {
  return *world_;
}

}  // namespace pf

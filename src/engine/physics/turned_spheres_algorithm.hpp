#pragma once
// What the contacts of a turned hull of spheres (TurnedSpheresShape: a pin) with other shapes have
// in common: a collision algorithm holding one contact manifold of the pair (the turned hull first),
// and the walk over the hull's spheres that meets another shape sphere by sphere.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/turned_spheres_shape.hpp"

namespace pf {

// Meets another convex shape sphere by sphere: `near(centre, radius)` gives a sphere's SurfaceDistance
// from the other shape (its distance, the other's outward normal, the nearest point on the other),
// and `report` takes each contact found within `reach`. The hull's axis (`origin`, `axis`) and both
// are in one frame, the other shape's own. Along the chain every sphere of the shape's own is met,
// and a blended one where it comes nearer than both its neighbours (an edge or a curve pressing
// into the hull between spheres); around each ring its deepest point. The chain and the rings
// are first met as one bounding sphere each, and a ring as its own, so a shape out of reach costs
// one or two distances.
template <class Near, class Report>
void meet_by_spheres(const TurnedSpheresShape& turned, const btVector3& origin, const btVector3& axis,
                     btScalar reach, const Near& near, const Report& report) {
  const auto& chain = turned.chain();
  const TurnedSpheresShape::Bound& bound = turned.chain_bound();
  // The whole chain clear of the other shape: none of its spheres meets it.
  const bool chain_clear = near(origin + axis * bound.along, bound.radius).distance >= reach;
  if (!chain_clear && !chain.empty()) {
    auto at = [&](size_t i) {
      const TurnedSphere& s = chain[i].sphere;
      return near(origin + axis * s.along, s.radius);
    };
    // The chain begins and ends with spheres of the shape's own, blended ones between. Along the
    // blend from one own sphere to the next the distance to a convex shape is convex: its steps
    // only grow, so a blended sphere nearer than both its neighbours is there only when the first
    // step falls and the last one rises; else the blended ones are left unmet.
    SurfaceDistance start = at(0);
    if (start.distance < reach) report(start);
    for (size_t a = 0; a + 1 < chain.size();) {
      size_t b = a + 1;
      while (b + 1 < chain.size() && chain[b].sampled) ++b;
      const SurfaceDistance end = at(b);
      if (b - a >= 2 && at(a + 1).distance < start.distance - 1e-4f && at(b - 1).distance < end.distance - 1e-4f) {
        SurfaceDistance before = start, here = at(a + 1);
        for (size_t i = a + 1; i < b; ++i) {
          const SurfaceDistance after = i + 1 == b ? end : at(i + 1);
          if (here.distance < reach && here.distance < before.distance - 1e-4f && here.distance < after.distance - 1e-4f)
            report(here);
          before = here;
          here = after;
        }
      }
      if (end.distance < reach) report(end);
      start = end;
      a = b;
    }
  }

  const TurnedSpheresShape::Bound& rings = turned.rings_bound();
  if (rings.radius <= 0 || near(origin + axis * rings.along, rings.radius).distance >= reach) return;
  btVector3 u, v;
  btPlaneSpace1(axis, u, v);
  const auto& around = TurnedSpheresShape::ring_directions();
  for (const TurnedSphere& s : turned.spheres()) {
    if (s.ring == 0) continue;
    const btVector3 centre = origin + axis * s.along;
    if (near(centre, s.ring + s.radius).distance >= reach) continue;  // the whole ring is clear
    SurfaceDistance deepest{reach, btVector3(0, 1, 0), btVector3(0, 0, 0)};
    for (const auto& [cos_a, sin_a] : around) {
      const SurfaceDistance d = near(centre + (u * cos_a + v * sin_a) * s.ring, s.radius);
      if (d.distance < deepest.distance - 1e-4f) deepest = d;
    }
    if (deepest.distance < reach) report(deepest);
  }
}

// Rolling and spinning friction, for all the manifold's points, at its deepest point alone: the
// solver gives each point with them three rows more (a turn about the normal and two across it),
// and a turn of the body is held by one point as well as by several (each point's hold is capped
// at its friction, so the one holds the sum). Left as they are with a surface whose friction
// changes from place to place.
inline void one_rolling_point(btPersistentManifold& manifold) {
  const int n = manifold.getNumContacts();
  const btCollisionObject* a = manifold.getBody0();
  const btCollisionObject* b = manifold.getBody1();
  if (n < 2 || ((a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK)) return;
  int deepest = 0;
  for (int i = 1; i < n; ++i)
    if (manifold.getContactPoint(i).getDistance() < manifold.getContactPoint(deepest).getDistance()) deepest = i;
  const btScalar rolling = btManifoldResult::calculateCombinedRollingFriction(a, b);
  const btScalar spinning = btManifoldResult::calculateCombinedSpinningFriction(a, b);
  for (int i = 0; i < n; ++i) {
    btManifoldPoint& p = manifold.getContactPoint(i);
    p.m_combinedRollingFriction = i == deepest ? rolling * static_cast<btScalar>(n) : 0;
    p.m_combinedSpinningFriction = i == deepest ? spinning * static_cast<btScalar>(n) : 0;
  }
}

// The collision algorithm of a turned hull and another shape. `Contacts::find(turned, other,
// reach, result)` adds the pair's contact points to the result (normals out of the other shape,
// points on it), as Bullet's manifold of (turned, other) expects them.
template <class Contacts>
class TurnedSpheresAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  TurnedSpheresAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                         const btCollisionObjectWrapper* b, bool swapped)
      : btActivatingCollisionAlgorithm(ci, a, b), swapped_(swapped) {
    const btCollisionObject* turned = (swapped ? b : a)->getCollisionObject();
    const btCollisionObject* other = (swapped ? a : b)->getCollisionObject();
    if (m_dispatcher->needsCollision(turned, other)) manifold_ = m_dispatcher->getNewManifold(turned, other);
  }
  ~TurnedSpheresAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    if (!manifold_) return;
    result->setPersistentManifold(manifold_);
    Contacts::find(*(swapped_ ? b : a), *(swapped_ ? a : b), manifold_->getContactBreakingThreshold(), *result);
    result->refreshContactPoints();
    one_rolling_point(*manifold_);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1;  // swept bodies are met by the world's own sweep of their shapes
  }

  void getAllContactManifolds(btManifoldArray& out) override {
    if (manifold_) out.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
      void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TurnedSpheresAlgorithm));
      return new (mem) TurnedSpheresAlgorithm(ci, a, b, m_swapped);
    }
  };

  // Has the dispatcher use these contacts for every pair of a turned hull and a shape of this type.
  static void use_for(btCollisionDispatcher& dispatcher, int other_type) {
    static CreateFunc turned_first, other_first;
    other_first.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(CUSTOM_CONVEX_SHAPE_TYPE, other_type, &turned_first);
    dispatcher.registerCollisionCreateFunc(other_type, CUSTOM_CONVEX_SHAPE_TYPE, &other_first);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
  bool swapped_;
};

}  // namespace pf

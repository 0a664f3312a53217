#include "engine/physics/turned_spheres_box_algorithm.hpp"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/turned_spheres_shape.hpp"

namespace pf {

namespace {

constexpr int kRingPoints = 8;  // points around a ring, met as spheres of its tube's radius

// The nearest point of a box (half extents h, in its own frame) to a sphere's centre c, the normal
// out of the box there and the distance from the box to the sphere's surface (below 0: overlap).
struct BoxDistance {
  btVector3 on_box;
  btVector3 normal;
  btScalar distance;
};

BoxDistance sphere_to_box(const btVector3& h, const btVector3& c, btScalar radius) {
  btVector3 q(std::clamp(c.x(), -h.x(), h.x()), std::clamp(c.y(), -h.y(), h.y()), std::clamp(c.z(), -h.z(), h.z()));
  const btVector3 out = c - q;
  const btScalar d2 = out.length2();
  if (d2 > SIMD_EPSILON * SIMD_EPSILON) {
    const btScalar d = std::sqrt(d2);
    return {q, out / d, d - radius};
  }
  // The centre is inside: out through the nearest face.
  int axis = 0;
  btScalar depth = h.x() - std::abs(c.x());
  for (int i = 1; i < 3; ++i)
    if (h[i] - std::abs(c[i]) < depth) {
      depth = h[i] - std::abs(c[i]);
      axis = i;
    }
  btVector3 n(0, 0, 0);
  n[axis] = c[axis] < 0 ? -1 : 1;
  q = c;
  q[axis] = n[axis] * h[axis];
  return {q, n, -depth - radius};
}

class TurnedSpheresBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  TurnedSpheresBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                            const btCollisionObjectWrapper* b, bool swapped)
      : btActivatingCollisionAlgorithm(ci, a, b), swapped_(swapped) {
    const btCollisionObject* turned = (swapped ? b : a)->getCollisionObject();
    const btCollisionObject* box = (swapped ? a : b)->getCollisionObject();
    if (m_dispatcher->needsCollision(turned, box)) manifold_ = m_dispatcher->getNewManifold(turned, box);
  }
  ~TurnedSpheresBoxAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    if (!manifold_) return;
    const btCollisionObjectWrapper* turned_wrap = swapped_ ? b : a;
    const btCollisionObjectWrapper* box_wrap = swapped_ ? a : b;
    const auto& turned = static_cast<const TurnedSpheresShape&>(*turned_wrap->getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*box_wrap->getCollisionShape());
    result->setPersistentManifold(manifold_);

    // The hull's axis seen from the box.
    const btTransform& box_pose = box_wrap->getWorldTransform();
    const btTransform to_box = box_pose.inverseTimes(turned_wrap->getWorldTransform());
    const btVector3 origin = to_box * turned.origin();
    const btVector3 axis = to_box.getBasis() * turned.axis();
    const btVector3 h = box.getHalfExtentsWithMargin();
    const btScalar reach = manifold_->getContactBreakingThreshold();
    auto report = [&](const BoxDistance& d) {
      result->addContactPoint(box_pose.getBasis() * d.normal, box_pose * d.on_box, d.distance);
    };

    // Along the chain: every sphere of the shape's own, and a blended one where it comes nearer the
    // box than both its neighbours (an edge of the box pressing into the hull between spheres).
    const auto& chain = turned.chain();
    BoxDistance before{}, here{}, after{};
    for (size_t i = 0; i < chain.size(); ++i) {
      const TurnedSphere& s = chain[i].sphere;
      here = i == 0 ? sphere_to_box(h, origin + axis * s.along, s.radius) : after;
      if (i + 1 < chain.size()) {
        const TurnedSphere& n = chain[i + 1].sphere;
        after = sphere_to_box(h, origin + axis * n.along, n.radius);
      }
      const bool nearest = i > 0 && i + 1 < chain.size() && here.distance < before.distance - 1e-4f &&
                           here.distance < after.distance - 1e-4f;
      if (here.distance < reach && (!chain[i].sampled || nearest)) report(here);
      before = here;
    }

    // Around each ring.
    btVector3 u, v;
    btPlaneSpace1(axis, u, v);
    for (const TurnedSphere& s : turned.spheres()) {
      if (s.ring == 0) continue;
      const btVector3 centre = origin + axis * s.along;
      if (sphere_to_box(h, centre, s.ring + s.radius).distance >= reach) continue;  // the whole ring is clear
      BoxDistance deepest{btVector3(0, 0, 0), btVector3(0, 1, 0), reach};
      for (int k = 0; k < kRingPoints; ++k) {
        const btScalar angle = 2 * std::numbers::pi_v<btScalar> * static_cast<btScalar>(k) / kRingPoints;
        const BoxDistance d = sphere_to_box(h, centre + (u * std::cos(angle) + v * std::sin(angle)) * s.ring, s.radius);
        if (d.distance < deepest.distance - 1e-4f) deepest = d;
      }
      if (deepest.distance < reach) report(deepest);
    }
    result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1;  // pins are not swept
  }

  void getAllContactManifolds(btManifoldArray& out) override {
    if (manifold_) out.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
      void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TurnedSpheresBoxAlgorithm));
      return new (mem) TurnedSpheresBoxAlgorithm(ci, a, b, m_swapped);
    }
  };

 private:
  btPersistentManifold* manifold_ = nullptr;
  bool swapped_;
};

}  // namespace

void use_turned_spheres_box_contacts(btCollisionDispatcher& dispatcher) {
  static TurnedSpheresBoxAlgorithm::CreateFunc turned_first, box_first;
  box_first.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(CUSTOM_CONVEX_SHAPE_TYPE, BOX_SHAPE_PROXYTYPE, &turned_first);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CUSTOM_CONVEX_SHAPE_TYPE, &box_first);
}

}  // namespace pf

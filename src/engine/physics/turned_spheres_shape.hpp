#pragma once
// A Bullet convex shape turned about an axis: the smooth hull wrapped around spheres on the axis
// and round rings (the solid a ring of balls sweeps about the axis: a flat, rounded foot). Bullet
// meets it through its supporting point, a few dot products for the whole shape, where a hull of
// points needs a scan and Bullet's own multi-sphere shape a loop with a virtual call per sphere.
// The collision margin lies inside the spheres, so the outline is where the spheres are.

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/turned_outline.hpp"

namespace pf {

class TurnedSpheresShape : public btConvexInternalAabbCachingShape {
 public:
  // `spheres` about the axis through `origin` along `axis` (a unit vector), all in the shape's
  // frame. The margin must stay below the smallest radius.
  TurnedSpheresShape(std::vector<TurnedSphere> spheres, const btVector3& origin, const btVector3& axis,
                     btScalar margin);

  const std::vector<TurnedSphere>& spheres() const { return spheres_; }
  // The spheres on the axis in order along it, with spheres between each two (radius and place
  // blended) close enough that together they fill the hull between them to within
  // kChainTolerance; `sampled` is false for the spheres of the shape's own. Sphere by sphere,
  // they meet a box as the hull does.
  struct ChainSphere {
    TurnedSphere sphere;
    bool sampled;
  };
  static constexpr btScalar kChainTolerance = 0.02f;
  const std::vector<ChainSphere>& chain() const { return chain_; }
  // A sphere on the axis holding the whole chain, and one holding every ring (radius 0: none).
  struct Bound {
    btScalar along;
    btScalar radius;
  };
  const Bound& chain_bound() const { return chain_bound_; }
  const Bound& rings_bound() const { return rings_bound_; }
  // The points around a ring at which it meets other shapes: (cos, sin) of their angles.
  static constexpr int kRingPoints = 8;
  static const std::array<std::pair<btScalar, btScalar>, kRingPoints>& ring_directions();
  // A point's distance from the hull (exact, closed form), all in the shape's frame.
  SurfaceDistance distance_to(const btVector3& point) const { return outline_.distance(point, origin_, axis_); }
  const btVector3& origin() const { return origin_; }
  const btVector3& axis() const { return axis_; }
  // The same hull with its frame moved by `placement` (the hull seen from a frame `placement` away).
  std::unique_ptr<TurnedSpheresShape> moved(const btTransform& placement) const;

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override;
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* out,
                                                         int count) const override;
  // The hull's own bounds turned with it (a few products a sphere), not the turned box of its
  // bounds at rest: a pin lying aslant has bounds about as large as itself, so it overlaps fewer
  // neighbours (fewer pairs to meet and fewer bodies that must all be still before its island sleeps).
  void getAabb(const btTransform& pose, btVector3& lo, btVector3& hi) const override;
  // A box's inertia about the bounds' centre (bodies made by the physics world weigh it by slices).
  void calculateLocalInertia(btScalar mass, btVector3& inertia) const override;
  const char* getName() const override { return "TurnedSpheres"; }

 private:
  std::vector<TurnedSphere> spheres_;
  std::vector<ChainSphere> chain_;
  TurnedOutline outline_;
  Bound chain_bound_{0, 0};
  Bound rings_bound_{0, 0};
  btVector3 origin_;
  btVector3 axis_;
};

}  // namespace pf

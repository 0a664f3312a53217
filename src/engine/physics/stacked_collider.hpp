#pragma once
// A turned body made of Bullet's own round shapes stacked on the local y axis: `cylinders`
// ([radius, bottom, top]), `spheres` ([radius, y]), `cones` ([radius, y of the base, y of the
// tip]) and `sphere_hull` ([radius, y] spheres wrapped into one smooth solid, the hull Bullet
// keeps of them: a belly tapering into a neck and a head, say), which `sphere_rings` ([sphere
// radius, y, ring radius]: the solid a sphere sweeps around the axis) give a flat, rounded foot. Bullet
// meets these by their formulas, not by scanning hull points, so a shape such as a bowling pin (a
// flat foot, a belly, a tapering neck, a head) costs far less than its hulls; a pin that is one
// sphere hull alone is one convex shape, which Bullet meets without a compound around it.

#include <vector>

#include "engine/physics/collider.hpp"

namespace pf {

class StackedCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<StackedCollider>& d);
  std::vector<Vec3> cylinders;  // [radius, bottom y, top y], scene units before scale
  std::vector<Vec2> spheres;    // [radius, centre y]
  std::vector<Vec3> cones;      // [base radius, base y, tip y]
  std::vector<Vec2> sphere_hull;  // [radius, centre y], one piece for them all
  std::vector<Vec3> sphere_rings;  // [sphere radius, centre y, ring radius], part of the sphere hull
  float hull_margin = 0.04f;       // Bullet's margin of the sphere hull, inside it (at most half its smallest sphere)
  // The sphere hull's radii of gyration about its centroid, [across, along the axis], scene units
  // before scale; [0, 0] spreads its mass as a solid of one wood would. A pin's mass is not even
  // (a hollowed core, a heavy coat), and how hard it turns decides how it flies into its neighbours.
  Vec2 gyration{0.0f};

  // Rejects pieces with no volume, or no pieces at all (throws DataError).
  void fields_applied();
  // Collider: one piece per cylinder, sphere and cone, one for the sphere hull and its rings.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

#pragma once
// A convex collider: the hull of `points`, or of a lathe `profile` of [radius, y] pairs turned
// about the local y axis in `segments` steps. One of the two is given.

#include <vector>

#include "engine/physics/collider.hpp"

namespace pf {

class ConvexHullCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<ConvexHullCollider>& d);
  std::vector<Vec3> points;   // hull points in the object's frame, metres before scale (4 or more)
  std::vector<Vec2> profile;  // or a lathe profile: [radius, y] pairs from the bottom up
  int32_t segments = 16;      // points around each ring of the profile, 3..256

  // Rejects values that make no shape (throws DataError).
  void fields_applied();
  // Collider: one hull.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

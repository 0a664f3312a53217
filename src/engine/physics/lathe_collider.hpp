#pragma once
// A turned collider such as a bowling pin: a lathe `profile` of [radius, y] pairs about the local
// y axis, built as one convex hull per run of the profile that turns into a convex solid, so a
// shape that narrows and widens again (belly, neck, head) is followed with as few pieces as it needs.

#include <vector>

#include "engine/physics/collider.hpp"

namespace pf {

class LatheCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<LatheCollider>& d);
  std::vector<Vec2> profile;  // [radius, y] pairs from the bottom up, metres before scale
  int32_t segments = 16;      // points around each ring, 3..256

  // Rejects values that make no shape (throws DataError).
  void fields_applied();
  // Collider: a hull per convex run of the profile.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

#pragma once
// A sphere collider of `radius` about `center`; a non-uniform scale takes its largest axis.

#include "engine/physics/collider.hpp"

namespace pf {

class SphereCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<SphereCollider>& d);
  float radius = 0.5f;  // metres before the object's scale, > 0

  // Rejects values that make no shape (throws DataError).
  void fields_applied();
  // Collider: one sphere.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

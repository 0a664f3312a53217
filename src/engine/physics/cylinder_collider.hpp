#pragma once
// A cylinder collider of `radius` and `height` (flat ends) along `axis`, centred on `center`.

#include "engine/physics/collider.hpp"
#include "engine/physics/collider_axis.hpp"

namespace pf {

class CylinderCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<CylinderCollider>& d);
  float radius = 0.5f;                  // metres before the object's scale, > 0
  float height = 1.0f;                  // end to end, metres before the object's scale, > 0
  ColliderAxis axis = ColliderAxis::Y;  // the local axis it lies along

  // Rejects values that make no shape (throws DataError).
  void fields_applied();
  // Collider: one cylinder.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

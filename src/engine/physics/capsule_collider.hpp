#pragma once
// A capsule collider: a cylinder with round ends along `axis`; `height` is its whole length, ends
// included (a height below twice the radius gives a sphere).

#include "engine/physics/collider.hpp"
#include "engine/physics/collider_axis.hpp"

namespace pf {

class CapsuleCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<CapsuleCollider>& d);
  float radius = 0.5f;                  // metres before the object's scale, > 0
  float height = 2.0f;                  // end to end, metres before the object's scale, >= 0
  ColliderAxis axis = ColliderAxis::Y;  // the local axis it lies along

  // Rejects values that make no shape (throws DataError).
  void fields_applied();
  // Collider: one capsule.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

#pragma once
// A box collider: `size` along the object's own axes, centred on `center`.

#include "engine/physics/collider.hpp"

namespace pf {

class BoxCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<BoxCollider>& d);
  Vec3 size{1.0f};  // edge lengths along x, y, z, metres before the object's scale, > 0

  // Rejects values that make no shape (throws DataError).
  void fields_applied();
  // Collider: one box.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

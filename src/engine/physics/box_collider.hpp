#pragma once
// A box collider: `size` along the object's own axes, centred on `center`.

#include "engine/physics/collider.hpp"

namespace pf {

class BoxCollider : public Collider {
 public:
  static void describe(Describer<BoxCollider>& d);
  Vec3 size{1.0f};  // edge lengths along x, y, z, metres before the object's scale, > 0

  void fields_applied();
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

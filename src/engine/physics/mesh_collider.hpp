#pragma once
// A triangle mesh collider for static scenery (lane, gutters, pit): `vertices` and `indices`, three
// per triangle. A moving (dynamic) body cannot use one; it is left out of such a body with an error.

#include <vector>

#include "engine/physics/collider.hpp"

namespace pf {

class MeshCollider : public Collider {
 public:
  // Scene fields: the shared collider fields, then this kind's own.
  static void describe(Describer<MeshCollider>& d);
  std::vector<Vec3> vertices;    // in the object's frame, metres before scale
  std::vector<int32_t> indices;  // three vertex indices per triangle

  // Rejects values that make no shape (throws DataError).
  void fields_applied();
  // Collider: one triangle mesh.
  void build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const override;
};

}  // namespace pf

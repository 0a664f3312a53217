/*
 * Turns an indexed triangle list into one Bullet mesh shape with a bounding volume tree.
 * fields_applied checks the indices that build_pieces later follows without a test; build_pieces
 * copies the scaled triangles into a mesh and hands it over to the shape that reads it.
 */
#include "engine/physics/mesh_collider.hpp"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <cmath>
#include <string>

#include "engine/core/data_error.hpp"
#include "engine/physics/shape_piece.hpp"

namespace pf {

// The triangles must outlive the shape that indexes them, so the shape owns them; the holder is
// a base listed first so it is built before the shape's own constructor reads it.
struct TriangleHolder {
  std::unique_ptr<btTriangleMesh> triangles;
};

// Bases are destroyed in reverse order, so the Bullet shape also goes before its triangles.
class OwnedMeshShape : private TriangleHolder, public btBvhTriangleMeshShape {
 public:
  // Reads the member, not the parameter, which is already null after the move.
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : TriangleHolder{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

void MeshCollider::describe(Describer<MeshCollider>& d) {
  describe_common(d);
  d.field("vertices", &MeshCollider::vertices).field("indices", &MeshCollider::indices);
}

void MeshCollider::fields_applied() {
  check_common();
  if (indices.empty() || indices.size() % 3 != 0)
    throw DataError("indices must hold three per triangle, at least one triangle");
  for (const Vec3& v : vertices)
    if (!(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)))
      throw DataError("vertices must be finite");
  // With four vertices, 0 to 3 pass and 4 throws.
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size())
      throw DataError("index " + std::to_string(i) + " (" + std::to_string(indices[i]) + ") names no vertex");
}

void MeshCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  const btTransform at = centered(scale);
  auto vertex = [&](int32_t i) {
    const Vec3& v = vertices[static_cast<size_t>(i)];
    // Scale is baked into the vertices, so the shape needs none of its own.
    return btVector3(v.x, v.y, v.z) * scale;
  };
  // The last argument skips the search for duplicate vertices: two triangles sharing an edge store
  // six.
  for (size_t t = 0; t + 2 < indices.size(); t += 3)
    mesh->addTriangle(vertex(indices[t]), vertex(indices[t + 1]), vertex(indices[t + 2]), false);
  ShapePiece piece;
  piece.shape = std::make_unique<OwnedMeshShape>(std::move(mesh));
  piece.local = at;
  // Makes build_body_entry drop this piece unless the body is kinematic.
  piece.dynamic_ok = false;
  out.push_back(std::move(piece));
}

}  // namespace pf

#include "engine/physics/hull_piece.hpp"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>

namespace pf {

void append_ring(std::vector<btVector3>& out, float radius, float y, int segments, const btVector3& scale) {
  if (radius <= 0) {
    out.emplace_back(0, y * scale.y(), 0);
    return;
  }
  for (int k = 0; k < segments; ++k) {
    const double a = 2.0 * std::numbers::pi * k / segments;
    out.emplace_back(static_cast<btScalar>(radius * std::cos(a)) * scale.x(), y * scale.y(),
                     static_cast<btScalar>(radius * std::sin(a)) * scale.z());
  }
}

namespace {

// What a hull piece is made of, once computed from its points.
struct HullData {
  std::vector<btVector3> vertices;  // the shrunk hull's (or, when it cannot shrink, the full hull's)
  btScalar margin = 0;              // 0 when the hull could not be shrunk
  bool has_mass = false;            // the full hull has volume: the three below hold
  btScalar volume = 0;
  btVector3 centroid{0, 0, 0};
  btMatrix3x3 unit_inertia = btMatrix3x3::getIdentity();
};

}  // namespace

// Volume, centroid and inertia of a closed hull, summed over tetrahedra from an inner point to each
// face's triangles (covariance of a tetrahedron: det/120 * (aa' + bb' + cc' + ss')).
static void hull_mass(const btConvexHullComputer& hull, HullData& piece) {
  const int nv = hull.vertices.size();
  btVector3 ref(0, 0, 0);
  for (int i = 0; i < nv; ++i) ref += hull.vertices[i];
  ref /= static_cast<btScalar>(nv);
  double vol = 0;
  double first[3] = {0, 0, 0};
  double cov[3][3] = {};
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* e0 = &hull.edges[hull.faces[f]];
    const btVector3 a = hull.vertices[e0->getSourceVertex()] - ref;
    for (const btConvexHullComputer::Edge* e = e0->getNextEdgeOfFace();
         e->getTargetVertex() != e0->getSourceVertex(); e = e->getNextEdgeOfFace()) {
      const btVector3 b = hull.vertices[e->getSourceVertex()] - ref;
      const btVector3 c = hull.vertices[e->getTargetVertex()] - ref;
      const double d = a.dot(b.cross(c));
      const btVector3 s = a + b + c;
      vol += d / 6.0;
      for (int i = 0; i < 3; ++i) {
        first[i] += d / 24.0 * s[i];
        for (int j = 0; j < 3; ++j)
          cov[i][j] += d / 120.0 * (a[i] * a[j] + b[i] * b[j] + c[i] * c[j] + s[i] * s[j]);
      }
    }
  }
  if (vol < 0) {  // faces wound the other way: every term changes sign together
    vol = -vol;
    for (int i = 0; i < 3; ++i) {
      first[i] = -first[i];
      for (int j = 0; j < 3; ++j) cov[i][j] = -cov[i][j];
    }
  }
  if (vol < 1e-12) return;  // flat: no volume, inertia stays the shape's own estimate
  double g[3];
  for (int i = 0; i < 3; ++i) g[i] = first[i] / vol;
  double c[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) c[i][j] = cov[i][j] - vol * g[i] * g[j];
  const double trace = c[0][0] + c[1][1] + c[2][2];
  btMatrix3x3 inertia;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      inertia[i][j] = static_cast<btScalar>(((i == j ? trace : 0.0) - c[i][j]) / vol);
  piece.has_mass = true;
  piece.volume = static_cast<btScalar>(vol);
  piece.centroid =
      ref + btVector3(static_cast<btScalar>(g[0]), static_cast<btScalar>(g[1]), static_cast<btScalar>(g[2]));
  piece.unit_inertia = inertia;
}

static HullData compute_hull(const std::vector<btVector3>& points) {
  HullData data;
  const int n = static_cast<int>(points.size());
  btConvexHullComputer full;
  if (n > 0) full.compute(&points[0][0], sizeof(btVector3), n, 0, 0);

  // The margin Bullet adds around a hull is taken off the points first, so the shape keeps its size.
  btVector3 lo(0, 0, 0), hi(0, 0, 0);
  for (int i = 0; i < full.vertices.size(); ++i) {
    if (i == 0) lo = hi = full.vertices[0];
    lo.setMin(full.vertices[i]);
    hi.setMax(full.vertices[i]);
  }
  const btVector3 extent = hi - lo;
  const btScalar smallest = std::min(extent.x(), std::min(extent.y(), extent.z()));
  const btScalar wanted = std::min<btScalar>(0.01f, 0.1f * smallest);
  btConvexHullComputer shrunk;
  btScalar margin = 0;
  if (n >= 4 && wanted > 0) margin = shrunk.compute(&points[0][0], sizeof(btVector3), n, wanted, 0.25f);
  const btConvexHullComputer& used = margin > 0 ? shrunk : full;
  data.margin = margin > 0 ? margin : 0;
  for (int i = 0; i < used.vertices.size(); ++i) data.vertices.push_back(used.vertices[i]);
  if (full.vertices.size() >= 4) hull_mass(full, data);
  return data;
}

// Hulls already computed, by the exact bits of their points. Every pin of a rack (and every rack
// after it) is the same lathe, and computing its hulls anew is most of the cost of a new rack; the
// same points always give the same hull, so a remembered one is exactly what would be computed.
static const HullData& remembered_hull(const std::vector<btVector3>& points) {
  static std::mutex guard;
  static std::map<std::vector<uint32_t>, HullData> hulls;
  constexpr size_t kMostHulls = 1024;  // a bound on the memory, for scenes that make endless shapes
  std::vector<uint32_t> key;
  key.reserve(points.size() * 3);
  for (const btVector3& p : points)
    for (int axis = 0; axis < 3; ++axis) key.push_back(std::bit_cast<uint32_t>(p[axis]));
  const std::lock_guard lock(guard);
  if (auto it = hulls.find(key); it != hulls.end()) return it->second;
  if (hulls.size() >= kMostHulls) hulls.clear();
  return hulls.emplace(std::move(key), compute_hull(points)).first->second;
}

ShapePiece hull_piece(const std::vector<btVector3>& points, const btTransform& local) {
  const HullData& hull = remembered_hull(points);
  ShapePiece piece;
  piece.local = local;
  auto shape = std::make_unique<btConvexHullShape>();
  for (const btVector3& v : hull.vertices) shape->addPoint(v, false);
  if (hull.vertices.empty()) shape->addPoint(btVector3(0, 0, 0), false);
  shape->recalcLocalAabb();
  shape->setMargin(hull.margin > 0 ? hull.margin : 0.001f);
  btVector3 box_inertia(0, 0, 0);
  shape->calculateLocalInertia(1, box_inertia);
  piece.unit_inertia = btMatrix3x3(box_inertia.x(), 0, 0, 0, box_inertia.y(), 0, 0, 0, box_inertia.z());
  piece.shape = std::move(shape);
  if (hull.has_mass) {
    piece.volume = hull.volume;
    piece.centroid = hull.centroid;
    piece.unit_inertia = hull.unit_inertia;
  }
  return piece;
}

}  // namespace pf

/*
 * Makes one convex hull from either listed points or a profile expanded into rings. The field
 * check lets exactly one of the two through, so the build can run both loops into one cloud, and
 * the unused source adds nothing.
 */
#include "engine/physics/convex_hull_collider.hpp"

#include <cmath>

#include "engine/core/data_error.hpp"
#include "engine/physics/hull_piece.hpp"
#include "engine/physics/lathe_profile.hpp"

namespace pf {

void ConvexHullCollider::describe(Describer<ConvexHullCollider>& d) {
  describe_common(d);
  d.field("points", &ConvexHullCollider::points)
      .field("profile", &ConvexHullCollider::profile)
      .field("segments", &ConvexHullCollider::segments);
}

void ConvexHullCollider::fields_applied() {
  check_common();
  // Equal answers mean both are empty or both are filled.
  if (points.empty() == profile.empty())
    throw DataError("give either points or a profile, not both or neither");
  if (!profile.empty()) {
    check_lathe_profile(profile, segments);
    return;
  }
  // Fewer than four points cannot enclose a volume.
  if (points.size() < 4) throw DataError("points needs at least 4 points");
  for (const Vec3& p : points)
    if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
      throw DataError("points must be finite");
}

void ConvexHullCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  std::vector<btVector3> cloud;
  // Points are scaled here, before the hull is made, because the transform passed with them scales
  // just the centre offset.
  for (const Vec3& p : points) cloud.push_back(btVector3(p.x, p.y, p.z) * scale);
  for (const Vec2& p : profile) append_ring(cloud, p.x, p.y, segments, scale);
  out.push_back(hull_piece(cloud, centered(scale)));
}

}  // namespace pf

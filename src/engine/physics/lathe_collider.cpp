#include "engine/physics/lathe_collider.hpp"

#include "engine/physics/hull_piece.hpp"
#include "engine/physics/lathe_profile.hpp"

namespace pf {

void LatheCollider::describe(Describer<LatheCollider>& d) {
  describe_common(d);
  d.field("profile", &LatheCollider::profile).field("segments", &LatheCollider::segments);
}

void LatheCollider::fields_applied() {
  check_common();
  check_lathe_profile(profile, segments);
}

void LatheCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  std::vector<btVector3> ring;
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vec2 a = profile[i - 1];
    const Vec2 b = profile[i];
    if (b.y <= a.y || (a.x <= 0 && b.x <= 0)) continue;  // no volume between these two points
    ring.clear();
    append_ring(ring, a.x, a.y, segments, scale);
    append_ring(ring, b.x, b.y, segments, scale);
    out.push_back(hull_piece(ring, centered(scale)));
  }
}

}  // namespace pf

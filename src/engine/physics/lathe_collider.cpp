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

// A run of the profile whose radius never bends outward (its slope dr/dy only falls) turns into a
// convex solid, so the whole run is one hull: a pin is two pieces (body and head, split at the
// neck) rather than a slice per pair of points, the same shape for far fewer contact tests.
void LatheCollider::build_pieces(std::vector<ShapePiece>& out, const btVector3& scale) const {
  std::vector<btVector3> ring;
  auto finish = [&] {
    if (!ring.empty()) out.push_back(hull_piece(ring, centered(scale)));
    ring.clear();
  };
  float last_slope = 0;
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vec2 a = profile[i - 1];
    const Vec2 b = profile[i];
    if (b.y <= a.y || (a.x <= 0 && b.x <= 0)) {  // no volume between these two points
      finish();
      continue;
    }
    const float slope = (b.x - a.x) / (b.y - a.y);
    if (!ring.empty() && slope > last_slope + 1e-6f) finish();  // bends outward: a new piece
    if (ring.empty()) append_ring(ring, a.x, a.y, segments, scale);
    append_ring(ring, b.x, b.y, segments, scale);
    last_slope = slope;
  }
  finish();
}

}  // namespace pf

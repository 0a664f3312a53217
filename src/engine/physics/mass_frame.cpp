/*
 * Merges placed pieces into one body frame. Volume shares of the mass weight the centroids into a
 * centre, unless one is given; each piece's inertia is then turned, shifted to that centre and
 * summed. Diagonalizing the sum yields the axes for the offset and the moments.
 */
#include "engine/physics/mass_frame.hpp"

#include <algorithm>

namespace pf {

static btMatrix3x3 zero3() {
  return btMatrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0);
}

MassFrame mass_frame(const std::vector<PlacedPiece>& pieces, btScalar mass,
                     const std::optional<btVector3>& center) {
  MassFrame out;
  if (pieces.empty()) {
    out.offset.setOrigin(center.value_or(btVector3(0, 0, 0)));
    // A solid cube of side 1 has m/6 about each axis: 6 kg gives 1.
    out.inertia = btVector3(1, 1, 1) * (mass / 6);
    return out;
  }
  btScalar volume = 0;
  for (const PlacedPiece& p : pieces) volume += p.piece->volume;
  // Volumes 1 and 3 split 8 kg into 2 and 6; a piece without volume beside them gets nothing.
  const auto share = [&](const PlacedPiece& p) {
    return volume > 0 ? mass * p.piece->volume / volume : mass / static_cast<btScalar>(pieces.size());
  };

  btVector3 com(0, 0, 0);
  if (center) {
    com = *center;
  } else {
    for (const PlacedPiece& p : pieces) com += share(p) * (p.at * p.piece->centroid);
    // The shares add up to the mass, which must not be zero here.
    com /= mass;
  }

  // Each piece's inertia turned into the object's axes, moved to the centre of mass (parallel axes).
  btMatrix3x3 inertia = zero3();
  for (const PlacedPiece& p : pieces) {
    const btScalar m = share(p);
    const btMatrix3x3& r = p.at.getBasis();
    btMatrix3x3 own = r * p.piece->unit_inertia * r.transpose();
    const btVector3 d = p.at * p.piece->centroid - com;
    const btScalar dd = d.length2();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) inertia[i][j] += m * (own[i][j] + (i == j ? dd : 0) - d[i] * d[j]);
  }
  btMatrix3x3 axes;
  // Works in place: the moments end up on the diagonal and the rotation in axes.
  inertia.diagonalize(axes, btScalar(1e-5), 24);
  // Flat or thin pieces can give a moment near zero, which Bullet could not invert sensibly.
  const btScalar floor = std::max<btScalar>(mass * btScalar(1e-6), btScalar(1e-9));
  out.inertia = btVector3(std::max(inertia[0][0], floor), std::max(inertia[1][1], floor),
                          std::max(inertia[2][2], floor));
  out.offset = btTransform(axes, com);
  return out;
}

}  // namespace pf

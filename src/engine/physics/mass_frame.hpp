#pragma once
// A body's mass distribution from its collider pieces: the mass shared by volume, the centre of
// mass (automatic, or given), and the principal axes and moments of inertia. Bullet wants a body
// frame at the centre of mass along the principal axes; the offset places that frame in the
// object's own frame.

#include <LinearMath/btTransform.h>

#include <optional>
#include <vector>

#include "engine/physics/shape_piece.hpp"

namespace pf {

// A piece and where it sits in the body object's frame.
struct PlacedPiece {
  const ShapePiece* piece;
  btTransform at;
};

struct MassFrame {
  btTransform offset = btTransform::getIdentity();  // body frame in the object's frame
  btVector3 inertia{0, 0, 0};                       // principal moments, kg m^2, all > 0
};

// The mass frame of `mass` kg spread over the pieces by volume (evenly when none has a volume);
// a body without pieces gets the inertia of a 1 m cube.
MassFrame mass_frame(const std::vector<PlacedPiece>& pieces, btScalar mass,
                     const std::optional<btVector3>& center);

}  // namespace pf

#pragma once
// One smooth convex piece wrapped around spheres on an axis and round rings about it (a turned
// solid with a flat foot, say), met by Bullet through its spheres' formulas. Its volume, centroid and inertia come from the solid the spheres wrap,
// cut into slices, so it weighs and turns as its shape says.

#include <vector>

#include "engine/physics/shape_piece.hpp"
#include "engine/physics/turned_spheres_shape.hpp"

namespace pf {

// The hull of `spheres` about the piece's y axis (scale applied), placed at `local`. `margin` is
// Bullet's collision margin, which it keeps inside the spheres (the outline stays where the
// spheres are); it must be below the smallest radius.
ShapePiece sphere_hull_piece(const std::vector<TurnedSphere>& spheres, const btTransform& local, btScalar margin);

}  // namespace pf

#pragma once
// A convex hull piece from a cloud of points, with the exact volume, centroid and inertia of the
// hull, so lathe slices and hull colliders weigh what their shape says.

#include <vector>

#include "engine/physics/shape_piece.hpp"

namespace pf {

// The hull of `points` (in the piece frame, scale applied) placed at `local`. The Bullet shape is
// shrunk by its collision margin so that, margin included, it has the size of the points' hull.
// Fewer than four points or a flat cloud gives a piece of zero volume.
ShapePiece hull_piece(const std::vector<btVector3>& points, const btTransform& local);

// Appends a ring of `segments` points about the y axis at height y, scaled per axis (a lathe's
// cross-section); a ring of radius 0 is a single point.
void append_ring(std::vector<btVector3>& out, float radius, float y, int segments, const btVector3& scale);

}  // namespace pf

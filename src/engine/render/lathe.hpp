#pragma once
// Surfaces of revolution about the y axis, from a profile of (radius, y) points.

#include <string>
#include <vector>

#include "engine/render/mesh_data.hpp"

namespace pf {

// Why a profile cannot be turned, or empty when it can: at least two points, finite values, radii
// >= 0, no two neighbours equal, 3 to 256 segments.
std::string lathe_problem(const std::vector<Vec2>& profile, int segments);

// Turns a profile about the y axis in `segments` steps. An open profile is listed from bottom to
// top: its normals point away from the axis, and an end that does not reach the axis (radius > 0)
// is closed with a flat disc. A profile whose last point equals its first is a closed loop (a
// torus); its normals point out of the loop whichever way it is listed. Kinks sharper than 50
// degrees keep hard edges. u runs around the axis, v along the profile (0 at its start).
// The profile must pass lathe_problem.
MeshData make_lathe(const std::vector<Vec2>& profile, int segments);

}  // namespace pf

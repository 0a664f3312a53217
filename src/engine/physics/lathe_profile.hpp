#pragma once
// A lathe profile: [radius, y] pairs from the bottom up, turned about the local y axis. Shared by
// the convex hull collider (one hull around the whole profile) and the lathe collider (one hull per
// run of the profile that turns into a convex solid).

#include <vector>

#include "engine/core/math.hpp"

namespace pf {

// Rejects a profile with fewer than two points, a negative radius, a y going down, no radius above
// zero, or fewer than 3 segments (throws DataError).
void check_lathe_profile(const std::vector<Vec2>& profile, int segments);

}  // namespace pf

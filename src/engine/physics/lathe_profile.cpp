/*
 * Checks a lathe profile point by point and throws at the first broken rule, naming the point's
 * index where one is at fault.
 */
#include "engine/physics/lathe_profile.hpp"

#include <cmath>
#include <string>

#include "engine/core/data_error.hpp"

namespace pf {

void check_lathe_profile(const std::vector<Vec2>& profile, int segments) {
  if (segments < 3 || segments > 256) throw DataError("segments must be between 3 and 256");
  if (profile.size() < 2) throw DataError("profile needs at least two [radius, y] points");
  bool any_radius = false;
  for (size_t i = 0; i < profile.size(); ++i) {
    const Vec2 p = profile[i];
    const std::string where = "profile point " + std::to_string(i);
    if (!(std::isfinite(p.x) && std::isfinite(p.y))) throw DataError(where + " must be finite");
    if (p.x < 0) throw DataError(where + ": the radius must be 0 or more");
    // Equal heights pass, so [1, 0] then [2, 0] makes a flat step.
    if (i > 0 && p.y < profile[i - 1].y) throw DataError(where + ": y must not go down along the profile");
    any_radius = any_radius || p.x > 0;
  }
  // Heights never fall by now, so comparing the two ends is enough to find a profile without
  // height.
  if (!any_radius || profile.back().y <= profile.front().y)
    throw DataError("profile must have some radius and some height");
}

}  // namespace pf

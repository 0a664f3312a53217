#pragma once
// What the main camera's ray through the pointer hits first in a component's scene, if anything.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace pf::timed {

std::optional<RaycastHit> ray_under_pointer(const Component& c);

// True when the hit's collider is the ball's, "Basketball_2".
bool hits_ball(const RaycastHit& hit);

}  // namespace pf::timed

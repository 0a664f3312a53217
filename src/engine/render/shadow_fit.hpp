#pragma once
// Where the shadow map looks: an orthographic box along the key light's direction around the part
// of the camera's view that shadows are drawn in, trimmed to what the scene holds.

#include <array>

#include "engine/render/bounds.hpp"

namespace pf {

struct ShadowFit {
  Mat4 view_projection{1};  // world to the shadow map's clip space
  float texel_world = 0;    // world size of one shadow-map texel
};

// The eight world corners of a camera's view between its near plane and `distance` in front of it.
std::array<Vec3, 8> view_slice(const Mat4& view, float field_of_view_degrees, float aspect, float near_plane,
                               float distance);

// Fits the shadow box: across the light, the view slice trimmed to the receivers' bounds (so a small
// scene gets all the texels); along the light, from the nearest caster to the farthest receiver.
// The box moves in whole texels, so still shadows do not crawl while the camera moves.
ShadowFit fit_shadow(const std::array<Vec3, 8>& slice, const Vec3& light_direction, const Bounds& receivers,
                     const Bounds& casters, int map_size);

}  // namespace pf

#pragma once
// The procedural meshes scenes name in a MeshRenderer's "mesh". Sizes at scale 1, with y up, each
// centred on its object's origin but the pin, which stands on it:
//   box       1 x 1 x 1
//   sphere    diameter 1
//   cylinder  diameter 1, height 1, closed with flat ends (the size of a default CylinderCollider)
//   capsule   diameter 1, height 2 (two half spheres joined by a cylinder; a default CapsuleCollider)
//   plane     10 x 10 in x and z, facing up (+y), one-sided; texture u along x, v along z
//   torus     lying flat about the y axis: outer diameter 1, tube radius 0.1
//   pin       a bowling pin 1 unit tall standing on its origin (y from 0 to 1, as a lathe profile
//             or a LatheCollider's runs), belly diameter about 0.32; a real pin is 0.381 m tall,
//             so scale 0.381 gives one in metres

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/mesh_data.hpp"

namespace pf {

// The names of the built-in meshes.
inline constexpr std::array<std::string_view, 7> kBuiltInMeshes = {"box",   "sphere", "cylinder", "capsule",
                                                                   "plane", "torus",  "pin"};

// The mesh of a built-in name, or nothing for another name.
std::optional<MeshData> make_built_in_mesh(std::string_view name);
// The (radius, y) profile the pin is turned from, bottom (y = 0) to top (y = 1).
const std::vector<Vec2>& pin_profile();

}  // namespace pf

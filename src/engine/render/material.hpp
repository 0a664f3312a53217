#pragma once
// A surface's look, as a material file gives it (materials/NAME.json):
//   {"color": [r, g, b, a], "texture": "lane_0", "shininess": 32, "specular": 0.5,
//    "tiling": [u, v], "emission": [r, g, b], "transparent": false}
// Every key is optional; colours are sRGB values from 0 to 1.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/math.hpp"

namespace pf {

struct Material {
  Vec4 color{1, 1, 1, 1};    // multiplies the texture; alpha below 1 blends when transparent
  TextureRef texture;        // the main texture; empty: plain colour
  float shininess = 32;      // specular exponent, 1..1024
  float specular = 0.5f;     // strength of the highlight, 0..1
  Vec2 tiling{1, 1};         // repeats of the texture across the mesh's texture coordinates
  Vec3 emission{0};          // light given off, added to the lit colour
  bool transparent = false;  // drawn after opaque surfaces, back to front, blended by alpha

  // Replaces the main texture; everything else stays.
  void set_main_texture(const TextureRef& t) { texture = t; }
};

// Reads a material file's JSON; throws DataError naming the key and what is wrong.
Material parse_material(const nlohmann::json& j);
// Reads a material file; throws DataError naming the file, the key and what is wrong.
Material read_material_file(const std::filesystem::path& file);

}  // namespace pf

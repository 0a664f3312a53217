/*
 * Turns material JSON into a Material in three steps: check the keys, read the values over the
 * defaults, then range-check the result.
 */
#include "engine/render/material.hpp"

#include <cmath>

#include "engine/core/data_error.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/text_form.hpp"
#include "engine/data/data_file.hpp"

namespace pf {

// The bounds are inclusive, and the negated test also rejects NaN.
static void check_range(const char* key, float v, float lo, float hi) {
  if (!(v >= lo && v <= hi))
    throw DataError(std::string("\"") + key + "\" must be between " + text_of(lo) + " and " + text_of(hi));
}

Material parse_material(const nlohmann::json& j) {
  check_keys(j, {"color", "texture", "shininess", "specular", "tiling", "emission", "transparent"});
  Material m;
  // A colour may leave out its alpha.
  if (j.contains("color") && j["color"].is_array() && j["color"].size() == 3) {
    // Three numbers are read as a Vec3 and given alpha 1, so [1, 0, 0] becomes (1, 0, 0, 1);
    // anything else takes the Vec4 path.
    Vec3 rgb;
    read_json_key(j, "color", rgb);
    m.color = Vec4(rgb, 1);
  } else {
    read_json_key(j, "color", m.color);
  }
  read_json_key(j, "texture", m.texture);
  read_json_key(j, "shininess", m.shininess);
  read_json_key(j, "specular", m.specular);
  read_json_key(j, "tiling", m.tiling);
  read_json_key(j, "emission", m.emission);
  read_json_key(j, "transparent", m.transparent);
  // The checks see the finished material, so changed defaults must stay within these ranges too.
  for (int i = 0; i < 4; ++i) check_range("color", m.color[i], 0, 1);
  for (int i = 0; i < 3; ++i) check_range("emission", m.emission[i], 0, 16);
  check_range("shininess", m.shininess, 1, 1024);
  check_range("specular", m.specular, 0, 1);
  // Negative tiling is accepted and mirrors the texture; 0 would stretch one texel line over the
  // mesh.
  for (int i = 0; i < 2; ++i)
    if (!std::isfinite(m.tiling[i]) || m.tiling[i] == 0)
      throw DataError("\"tiling\" must be finite and not 0");
  return m;
}

Material read_material_file(const std::filesystem::path& file) {
  return load_data_file(file, [](const nlohmann::json& j) { return parse_material(j); });
}

}  // namespace pf

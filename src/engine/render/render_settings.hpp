#pragma once
// A scene's lighting settings, from its file's "settings":
//   "ambient": [r, g, b]                                  light everywhere, sRGB 0..1
//   "fog": {"color": [r, g, b], "start": 30, "end": 90}   linear fog by distance from the camera
// Kept in the scene's systems; read by the renderer each frame.

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"
#include "engine/core/system_set.hpp"

namespace pf {

struct RenderSettings : System {
  Vec3 ambient{0.36f, 0.38f, 0.42f};
  bool fog = false;
  Vec3 fog_color{0.6f, 0.65f, 0.7f};
  float fog_start = 30;  // world units from the camera where fog begins
  float fog_end = 90;    // where it hides everything, > fog_start
};

// Reads the lighting keys of a scene's settings (other keys belong to other modules); throws
// DataError naming the key.
RenderSettings parse_render_settings(const nlohmann::json& settings);

}  // namespace pf

#pragma once
// Clip files to clips. A clip file is
//   {"length": seconds, "loop": false,
//    "tracks": [{"path": "" or "child/path", "property": "position"|"rotation"|"scale"|"color",
//                "keys": [[t, x, y, z], ...] (color: [t, r, g, b(, a)]),
//                "interpolation": "linear"|"smooth"|"step"}]}
// "loop", "path" and "interpolation" may be left out (false, "", "linear").

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/anim/clip.hpp"

namespace pf {

// The clip a JSON value describes; throws DataError saying which track, key or key word is wrong.
Clip parse_clip(const nlohmann::json& j);
// The clip of a file; throws DataError starting with the file's path.
Clip read_clip_file(const std::filesystem::path& file);

}  // namespace pf

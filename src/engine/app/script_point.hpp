#pragma once
// A screen point as a script writes it: pixels, an object by name or path, or a world position.

#include <string>

#include "engine/core/math.hpp"

namespace pf {

struct ScriptPoint {
  enum class Kind { Pixels, Object, World };
  Kind kind = Kind::Pixels;
  Vec2 pixels{0.0f};   // Pixels: from the top-left corner
  std::string object;  // Object: its name or path
  Vec3 world{0.0f};    // World: seen by the main camera
  std::string text;    // as written, for messages ("@Ball", "360 900")
};

}  // namespace pf

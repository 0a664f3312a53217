#pragma once
// A light on its object. A directional light shines along its object's +z axis (rotate the object
// to aim it) and may cast shadows; a point light shines from its object's position out to `range`.
// The first active light with shadows (else the first active light) is the scene's key light; up to
// three more active lights add their light without shadows.

#include <array>
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

// How a light shines.
enum class LightKind : int32_t { Directional = 0, Point = 1 };
constexpr std::array<EnumName<LightKind>, 2> enum_names(LightKind) {
  return {{{LightKind::Directional, "Directional"}, {LightKind::Point, "Point"}}};
}

class Light : public Component {
 public:
  static void describe(Describer<Light>& d);

  LightKind kind = LightKind::Directional;
  Vec3 color{1, 1, 1};         // sRGB, 0..1
  float intensity = 1;         // multiplies the colour, 0..8
  bool shadows = true;         // a directional key light casts shadows
  float shadow_distance = 40;  // shadows are drawn this far from the camera, world units (> 0)
  float range = 10;            // a point light's reach, world units (> 0)

  // Rejects values out of range.
  void fields_applied();
  // The direction the light travels in world space (its object's +z), unit length.
  Vec3 direction() const;
};

}  // namespace pf

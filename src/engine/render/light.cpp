/*
 * Lists a light's data fields for the engine, range-checks them, and derives its world direction
 * from its object's rotation.
 */
#include "engine/render/light.hpp"

#include "engine/core/data_error.hpp"
#include "engine/core/object.hpp"

namespace pf {

void Light::describe(Describer<Light>& d) {
  d.field("kind", &Light::kind)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("shadows", &Light::shadows)
      .field("shadow_distance", &Light::shadow_distance)
      .field("range", &Light::range);
}

void Light::fields_applied() {
  // The tests here and below are negated so that NaN, which fails every comparison, is rejected
  // along with values outside the range.
  for (int i = 0; i < 3; ++i)
    if (!(color[i] >= 0 && color[i] <= 1)) throw DataError("\"color\" values must be between 0 and 1");
  if (!(intensity >= 0 && intensity <= 8)) throw DataError("\"intensity\" must be between 0 and 8");
  if (!(shadow_distance > 0)) throw DataError("\"shadow_distance\" must be above 0");
  if (!(range > 0)) throw DataError("\"range\" must be above 0");
}

Vec3 Light::direction() const {
  return glm::normalize(object().rotation() * Vec3(0, 0, 1));
}

}  // namespace pf

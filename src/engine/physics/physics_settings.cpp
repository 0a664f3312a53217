/*
 * Builds the physics settings from a scene's JSON: starts from the defaults, reads the known keys
 * over them, then checks the ranges. Checking comes after all the reading, so a failure throws
 * before a partly valid result can reach the caller.
 */
#include "engine/physics/physics_settings.hpp"

#include "engine/core/data_error.hpp"
#include "engine/core/field_codec.hpp"

namespace pf {

PhysicsSettings PhysicsSettings::from_scene(const nlohmann::json& settings) {
  PhysicsSettings s;
  // Settings that are null or not an object mean plain defaults, not an error.
  if (!settings.is_object()) return s;
  read_json_key(settings, "gravity", s.gravity, "setting ");
  read_json_key(settings, "physics_rate", s.rate, "setting ");
  // Integer settings pass through an int32_t seeded with the default, since the field itself is a
  // plain int.
  int32_t steps = s.max_steps_per_frame;
  read_json_key(settings, "max_steps_per_frame", steps, "setting ");
  s.max_steps_per_frame = steps;
  read_json_key(settings, "units_per_metre", s.units_per_metre, "setting ");
  read_json_key(settings, "sleep_time", s.sleep_time, "setting ");
  int32_t iterations = s.solver_iterations;
  read_json_key(settings, "solver_iterations", iterations, "setting ");
  s.solver_iterations = iterations;
  if (!(std::isfinite(s.gravity.x) && std::isfinite(s.gravity.y) && std::isfinite(s.gravity.z)))
    throw DataError("setting \"gravity\": must be finite");
  // The negated form also rejects NaN, for which both comparisons are false; `rate < 10 || rate >
  // 1000` would let it through.
  if (!(s.rate >= 10 && s.rate <= 1000))
    throw DataError("setting \"physics_rate\": must be between 10 and 1000");
  if (s.max_steps_per_frame < 1 || s.max_steps_per_frame > 64)
    throw DataError("setting \"max_steps_per_frame\": must be between 1 and 64");
  // Infinity passes the first test, so it needs the second.
  if (!(s.units_per_metre > 0 && std::isfinite(s.units_per_metre)))
    throw DataError("setting \"units_per_metre\": must be greater than 0");
  if (!(s.sleep_time >= 0.1f && s.sleep_time <= 10))
    throw DataError("setting \"sleep_time\": must be between 0.1 and 10");
  if (s.solver_iterations < 1 || s.solver_iterations > 100)
    throw DataError("setting \"solver_iterations\": must be between 1 and 100");
  return s;
}

}  // namespace pf

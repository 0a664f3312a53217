#pragma once
// The physics settings of a scene file's "settings": "gravity": [x, y, z] (m/s^2, default
// [0, -9.81, 0]), "physics_rate" (fixed steps per second, default 120) and
// "max_steps_per_frame" (default 12, so 0.1 s at 120 Hz, the longest frame a window lets through; a
// longer frame is slowed to that much scaled time),
// "units_per_metre" (scene units in a metre, default 1: speeds given in m/s, such as a body's sleep
// threshold, are converted with it), "sleep_time" (seconds a body stays below its sleep
// thresholds before it sleeps, default 2; one value for the whole program, as Bullet keeps it)
// and "solver_iterations" (passes of Bullet's contact solver a step, default 10).

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace pf {

struct PhysicsSettings {
  Vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s^2
  float rate = 120.0f;               // fixed steps per second, 10..1000
  int max_steps_per_frame = 12;      // 1..64
  float units_per_metre = 1.0f;      // > 0
  float sleep_time = 2.0f;           // seconds, 0.1..10
  int solver_iterations = 10;        // 1..100

  // The settings of a scene; throws DataError naming the key for a bad value. Other keys are
  // left to other modules.
  static PhysicsSettings from_scene(const nlohmann::json& settings);
};

}  // namespace pf

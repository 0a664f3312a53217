#pragma once
// The physics settings of a scene file's "settings": "gravity": [x, y, z] (m/s^2, default
// [0, -9.81, 0]), "physics_rate" (fixed steps per second, default 120) and
// "max_steps_per_frame" (default 8; scaled time beyond that in one frame is dropped).

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace pf {

struct PhysicsSettings {
  Vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s^2
  float rate = 120.0f;               // fixed steps per second, 10..1000
  int max_steps_per_frame = 8;       // 1..64

  // The settings of a scene; throws DataError naming the key for a bad value. Other keys are
  // left to other modules.
  static PhysicsSettings from_scene(const nlohmann::json& settings);
};

}  // namespace pf

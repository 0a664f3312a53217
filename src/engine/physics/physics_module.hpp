#pragma once
// The physics module: gives each scene its PhysicsWorld (from the scene's settings), runs the
// fixed steps each frame, and finds the object under the pointer by a ray from the main camera.

#include "engine/core/module.hpp"

namespace pf {

class PhysicsModule : public Module {
 public:
  // Makes the scene's physics world; a bad physics setting throws DataError naming the key.
  void scene_created(Scene& scene, const nlohmann::json& settings) override;
  // The scaled time of max_steps_per_frame fixed steps: physics never drops a frame's time.
  float longest_frame(Scene& scene) const override;
  // Frame step 2: the fixed steps for this frame's scaled time.
  void physics(Scene& scene, float scaled_dt) override;
  // Frame step 3: the object of the first collider under the pointer.
  ObjectRef pick(Scene& scene, Vec2 pointer, bool& blocked) override;
};

}  // namespace pf

#pragma once
// The animation step of the frame: every playing Animation advances by the frame's scaled time
// and applies its clip. Holds the clips of the run, each read once.

#include <string_view>
#include <vector>

#include "engine/anim/clip_library.hpp"
#include "engine/core/module.hpp"

namespace pf {

class Animation;
class Engine;

class AnimationModule final : public Module {
 public:
  // The clip of that name, read on first use; null (reported once) when it cannot be used.
  const Clip* clip(Engine& engine, std::string_view name);
  // An animation began playing; it advances from the next animation step on.
  void add(Animation& animation);
  // An animation stopped or is going away.
  void remove(Animation& animation);

  // Module: advances and applies the playing animations of the scene.
  void animate(Scene& scene, float scaled_dt) override;

 private:
  ClipLibrary library_;
  std::vector<Animation*> playing_;  // removals leave a null, swept after the step
};

}  // namespace pf

#pragma once
// An object's animation: clips held by name, one playing at a time. A clip advances in scaled
// time in the frame's animation step and applies after advancing; when a clip that does not loop
// reaches its length, its final keys are applied and it stops. Time counts from the frame of
// play(): a clip started during a frame shows its first keys in that frame's animation step.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

struct Clip;

class Animation : public Component {
 public:
  // Scene fields and the "play" (default clip) and "stop" operations.
  static void describe(Describer<Animation>& d);

  std::vector<ClipRef> clips;      // the clips play() may start by name
  bool play_automatically = true;  // play the default clip when the object becomes active
  ClipRef clip;                    // the default clip (playable even when not listed in clips)

  // Plays the default clip from its start.
  void play();
  // Plays the named clip from its start, in place of any playing clip. A name not among the clips,
  // or a clip file that cannot be used, is logged and nothing new plays.
  void play(std::string_view name);
  // True from play() of that clip until it ends (a looping clip: until stopped or replaced).
  bool is_playing(std::string_view name) const;
  // True while any clip plays.
  bool is_playing() const { return clip_ != nullptr; }
  // Stops the playing clip where it is.
  void stop();

  // The animation step: advances the playing clip by scaled seconds and applies it; false once
  // nothing plays any more. Called by the AnimationModule.
  bool advance(float scaled_dt);

  // Plays the default clip when play_automatically is set.
  void on_enable() override;
  // Stops the playing clip.
  void on_disable() override;
  // Leaves the animation module.
  void on_destroy() override;

 private:
  bool listed(std::string_view name) const;
  void apply(float t) const;

  const Clip* clip_ = nullptr;  // the playing clip (owned by the module's library), or null
  std::string clip_name_;
  double time_ = 0;                 // seconds into the playing clip
  uint64_t started_frame_ = 0;      // the engine frame of play()
  std::vector<ObjectRef> targets_;  // the object each track of the playing clip drives
};

}  // namespace pf

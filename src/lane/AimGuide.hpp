#pragma once
// The aim guide: while the player holds the ball, a faint line on the lane from the ball toward the
// point under the pointer (straight up the lane while the pointer is still by the ball), out to the
// head pin's line or the lane's edge; it fades out once the ball is let go. It draws through the mesh renderer of its
// child object "Line" (a thin box), which it places, turns, stretches and tints each frame.

#include "engine/core/component.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class AimGuide : public Component {
 public:
  static void describe(Describer<AimGuide>& d);

  float opacity = 0.35f;      // the line's alpha while the ball is held, 0..1
  float fade_seconds = 0.5f;  // how long it takes to fade out after the ball is let go
  float width = 0.3f;         // scene units
  float reach_z = 294.35f;    // how far up the lane it reaches (the head pin's line)
  float lane_y = 6.2798f;     // the lane's surface; the line lies just above it
  float lane_half_width = 8;  // the line ends where it would leave the lane

  // Rejects values out of range (throws DataError).
  void fields_applied();
  void on_update() override;

  // The line's alpha now.
  float alpha() const { return alpha_; }

 private:
  float alpha_ = 0;
  ObjectRef line_, ball_;
  uint64_t looked_at_ = 0;  // the scene's structure epoch when they were looked up
};

}  // namespace pf

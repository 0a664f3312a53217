#pragma once
// The level chosen before play, read by the lane when it starts (stored "level"; absent or out of
// range plays level 1). Scoring is the same on every level; only the lane changes:
//   1 "Classic": the lane as it stands in the scene.
//   2 "Bumpers": rails over both gutters, so every ball reaches the pins.
//   3 "Cosmic":  the alley darkened, the ball, the pins and the lane's edges glowing.
// A small label on the lane names the level.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class LaneLevel : public Component {
 public:
  static void describe(Describer<LaneLevel>& d);

  std::vector<std::string> names{"Classic", "Bumpers", "Cosmic"};  // level 1, 2, 3 on the label
  ObjectRef label;                 // screen label: "Level 2: Bumpers"
  ObjectRef bumpers;               // the gutter rails, active on level 2 only
  ObjectRef cosmic;                // the glowing strips and black lights, active on level 3 only
  ObjectRef sun;                   // the key light, dimmed on level 3
  ObjectRef camera;                // its background darkened on level 3
  float cosmic_sun = 0.06f;        // key light intensity on level 3, 0..8
  Vec3 cosmic_ambient{0.04f, 0.03f, 0.09f};       // ambient light on level 3, sRGB
  Vec4 cosmic_background{0.01f, 0.0f, 0.03f, 1};  // clear colour on level 3
  std::vector<std::string> glowing;  // objects (with their children) that glow on level 3, by name or path
  std::vector<Vec3> glow;            // the glow of each, same order, sRGB

  void on_start() override;
  void on_update() override;

  // The level in effect, 1 to 3.
  int32_t level() const { return level_; }

 private:
  void light_for_cosmic();
  void make_glow();
  int32_t level_ = 1;
  uint64_t glow_epoch_ = 0;  // the scene's shape when the glow was last given (a new rack needs it again)
};

}  // namespace pf

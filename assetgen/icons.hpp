#pragma once

#include <glm/vec2.hpp>

#include "shape.hpp"

namespace pinfall::assetgen {

// The pictograms drawn on the round buttons.
enum class Icon {
  kPlay,
  kPause,
  kResume,
  kHome,
  kRestart,
  kSoundOn,
  kSoundOff,
  kBack,
  kNext,
  kPrev,
  kClose,
  kInfo,
  kCheck,
  kTrophy,
  kBall
};

// The pictogram as one shape, centred on `centre` and about `size` pixels across.
Shape icon_shape(Icon icon, glm::vec2 centre, float size);

}  // namespace pinfall::assetgen

#pragma once
// What a clip's "color" track drives: a component that shows a colour (a screen image) implements
// this, and the animation finds it among the components of the track's object.

#include "engine/core/math.hpp"

namespace pf {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  // Takes the colour a clip gives at this moment, RGBA 0..1.
  virtual void set_animated_color(const Vec4& rgba) = 0;
};

}  // namespace pf

#pragma once
// A parsed animation clip: its length, whether it loops, and its tracks of keys. Each track
// drives one property of the animated object or of a child of it.

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace pf {

// What a track drives. Position, rotation (Euler degrees) and scale are local to the parent.
enum class AnimatedProperty { Position, Rotation, Scale, Color };

// How a track goes from one key to the next: straight, easing in and out of every key, or
// holding each key's value until the next key.
enum class Interpolation { Linear, Smooth, Step };

struct Clip {
  // One key: a time in seconds from the clip's start and a value (x, y, z; or r, g, b, a).
  struct Key {
    float time = 0;
    Vec4 value{0};
  };
  struct Track {
    std::string path;  // "" for the animated object, else a child path relative to it
    AnimatedProperty property = AnimatedProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Key> keys;  // at least one, in non-decreasing time

    // The value at a time: the first key's before it, the last key's after it.
    Vec4 sample(float t) const;
  };

  float length = 0;  // seconds, > 0
  bool loop = false;
  std::vector<Track> tracks;
};

}  // namespace pf

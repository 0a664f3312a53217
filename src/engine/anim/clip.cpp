/*
 * Samples a track by finding the two keys around a time and blending them.
 */
#include "engine/anim/clip.hpp"

#include <algorithm>

namespace pf {

Vec4 Clip::Track::sample(float t) const {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The end checks above guarantee a key on both sides of t.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0 || interpolation == Interpolation::Step) return a.value;
  float u = (t - a.time) / span;
  // Eases both ends: u = 0.25 becomes 0.15625, while 0.5 stays 0.5.
  if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
  return glm::mix(a.value, b.value, u);
}

}  // namespace pf

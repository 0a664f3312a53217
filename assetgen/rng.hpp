#pragma once

#include <cstdint>

namespace pinfall::assetgen {

// A small deterministic generator (SplitMix64): the same seed gives the same assets on every machine,
// which the standard distributions do not promise.
class Rng {
 public:
  // A generator started from `seed`.
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  // The next raw 64-bit value.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A float uniform in [0, 1).
  float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }

  // A float uniform in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t state_;
};

}  // namespace pinfall::assetgen

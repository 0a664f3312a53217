#pragma once
// A pair of slot numbers packed into one sortable key: the first in the high half.

#include <cstdint>

namespace pf {

inline uint64_t slot_pair(int32_t a, int32_t b) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}
inline int32_t pair_first(uint64_t k) {
  return static_cast<int32_t>(k >> 32);
}
inline int32_t pair_second(uint64_t k) {
  return static_cast<int32_t>(k & 0xffffffffu);
}

}  // namespace pf

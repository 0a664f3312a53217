#pragma once
// Where text sits in its box: one of nine places, written by name in files ("MiddleCenter").

#include <array>

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

namespace pf {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

constexpr std::array<EnumName<Alignment>, 9> enum_names(Alignment) {
  return {{{Alignment::UpperLeft, "UpperLeft"},
           {Alignment::UpperCenter, "UpperCenter"},
           {Alignment::UpperRight, "UpperRight"},
           {Alignment::MiddleLeft, "MiddleLeft"},
           {Alignment::MiddleCenter, "MiddleCenter"},
           {Alignment::MiddleRight, "MiddleRight"},
           {Alignment::LowerLeft, "LowerLeft"},
           {Alignment::LowerCenter, "LowerCenter"},
           {Alignment::LowerRight, "LowerRight"}}};
}

// The share of the free space left of and above the text: (0, 0) upper left, (1, 1) lower right.
inline Vec2 alignment_factor(Alignment a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace pf

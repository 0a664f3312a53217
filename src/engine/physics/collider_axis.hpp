#pragma once
// The local axis along which a capsule or cylinder collider lies, written by name in scene files.

#include <array>

#include "engine/core/enum_names.hpp"

namespace pf {

enum class ColliderAxis { X = 0, Y = 1, Z = 2 };

constexpr std::array<EnumName<ColliderAxis>, 3> enum_names(ColliderAxis) {
  return {{{ColliderAxis::X, "X"}, {ColliderAxis::Y, "Y"}, {ColliderAxis::Z, "Z"}}};
}

}  // namespace pf

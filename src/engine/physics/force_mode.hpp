#pragma once
// How a force given to a rigid body acts.

#include <array>

#include "engine/core/enum_names.hpp"

namespace pf {

enum class ForceMode {
  Force,           // newtons, acting over the next fixed step only: velocity changes by F/m x step, once
  Impulse,         // newton-seconds, at once: velocity changes by J/m
  VelocityChange,  // metres per second, at once, whatever the mass
  Acceleration,    // metres per second squared over the next fixed step, whatever the mass
};

constexpr std::array<EnumName<ForceMode>, 4> enum_names(ForceMode) {
  return {{{ForceMode::Force, "Force"},
           {ForceMode::Impulse, "Impulse"},
           {ForceMode::VelocityChange, "VelocityChange"},
           {ForceMode::Acceleration, "Acceleration"}}};
}

}  // namespace pf

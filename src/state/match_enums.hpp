#pragma once
// The enumerations of a bowling match, shared by the menus (which choose) and the lane (which scores).

#include <array>
#include <cstdint>

#include "engine/core/enum_names.hpp"

namespace pf::state {

// One player or two.
enum class Status : int32_t { Single_player = 0, Double_player = 1 };
constexpr std::array<EnumName<Status>, 2> enum_names(Status) {
  return {{{Status::Single_player, "Single_player"}, {Status::Double_player, "Double_player"}}};
}

// Whose turn it is in a two-player game.
enum class User : int32_t { first_user = 0, seconds_user = 1 };
constexpr std::array<EnumName<User>, 2> enum_names(User) {
  return {{{User::first_user, "first_user"}, {User::seconds_user, "seconds_user"}}};
}

}  // namespace pf::state

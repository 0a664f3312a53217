#pragma once
// Enumerations written by name in data files. A component's enumeration declares its names with
//   constexpr std::array<EnumName<Kind>, N> enum_names(Kind) { return {{{Kind::A, "A"}, ...}}; }
// found by argument-dependent lookup.

#include <string_view>

namespace pf {

// One enumerator and its name in files.
template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  enum_names(e);
};

// The name of an enumerator, or an empty view when it has none.
template <NamedEnum E>
constexpr std::string_view name_of(E value) {
  for (const auto& entry : enum_names(E{}))
    if (entry.value == value) return entry.name;
  return {};
}

// The enumerator of a name; false when there is none.
template <NamedEnum E>
constexpr bool value_of(std::string_view name, E& out) {
  for (const auto& entry : enum_names(E{}))
    if (entry.name == name) {
      out = entry.value;
      return true;
    }
  return false;
}

}  // namespace pf

#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace pf::store {

// What one stored setting holds: an integer or a text.
using SettingValue = std::variant<int32_t, std::string>;

// One stored setting as the state dump lists it.
struct SettingEntry {
  // The setting's key, exactly as written (case-sensitive).
  std::string key;
  // Its value.
  SettingValue value;

  // Entries are equal when key and value (kind included) are equal.
  bool operator==(const SettingEntry&) const = default;
};

}  // namespace pf::store

#pragma once

#include <string>
#include <string_view>

namespace pf::store::test {

// A table case's description turned into a name GoogleTest accepts (letters, digits, underscores).
inline std::string case_name(std::string_view description) {
  std::string name;
  for (const char c : description) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (keep) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

}  // namespace pf::store::test

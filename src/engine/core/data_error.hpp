#pragma once
// The error raised while reading data files; the loader adds the file, object and field to it.

#include <stdexcept>
#include <string>

namespace pf {

// Bad data: a wrong field name, a value of the wrong type, a missing object or asset.
class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace pf

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pf::store {

// Moves a damaged database file (and its journal files) aside under a dated name in the same folder,
// never over an earlier copy, e.g. settings.db.damaged-20261223-101500. Returns the new name, or
// nothing with `why` filled in when the file could not be moved.
std::optional<std::filesystem::path> move_damaged_aside(const std::filesystem::path& file, std::string& why);

}  // namespace pf::store

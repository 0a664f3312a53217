#pragma once

#include <filesystem>
#include <optional>

namespace pf::store {

// The folder that holds settings.db and the log: `from_flag` (the --data-dir value) when given, else
// the environment variable PINFALL_DATA_DIR when set and not empty, else SDL's preference path, else
// ./pinfall-data. Creates the folder when missing; a failure to do so is left for the store to report.
std::filesystem::path resolve_data_folder(const std::optional<std::filesystem::path>& from_flag);

}  // namespace pf::store

#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/system_set.hpp"

namespace pf::store {

// The folder that holds settings.db and the log: `from_flag` (the --data-dir value) when given, else
// the environment variable PINFALL_DATA_DIR when set and not empty, else SDL's preference path, else
// ./pinfall-data. Creates the folder when missing; a failure to do so is left for the store to report.
std::filesystem::path resolve_data_folder(const std::optional<std::filesystem::path>& from_flag);

// The data folder of the run, as an engine system: where the game keeps its own files (settings,
// log, screenshots).
class DataFolder : public System {
 public:
  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pf::store

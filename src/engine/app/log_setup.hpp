#pragma once
// The diagnostic log: standard error and pinfall.log in the data folder.

#include <filesystem>
#include <string>

namespace pf {

// Installs the log's sinks; an unknown level name falls back to "info" with a warning. A log file
// that cannot be opened is reported and the run logs to standard error only.
void setup_logging(const std::filesystem::path& data_folder, const std::string& level);

}  // namespace pf

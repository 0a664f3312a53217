#pragma once
// What the fuzz targets share: a quiet process (no log lines, no messages on standard error) and a
// folder of their own where an input is written as a data file, so that every target reads it
// through the game's real entry point for that kind of file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pf::fuzz {

// Silences the log and standard error for the rest of the process (once).
void quiet();
// A folder for this process, made on first use under the system's temporary folder.
const std::filesystem::path& scratch();
// Writes bytes to a file under scratch() (its folders made) and gives its path.
std::filesystem::path write_input(std::string_view relative, const uint8_t* data, size_t size);
// The game's own hand-written data (scenes, templates, clips, materials), as shipped.
std::filesystem::path source_assets();

}  // namespace pf::fuzz

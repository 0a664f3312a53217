/*
 * Gives fuzz targets a silent process and turns raw input bytes into files on disk, since the
 * game's readers take paths. The quiet switch and the scratch folder are each set up once and then
 * shared by every input in the process.
 */
#include "fuzz_support.hpp"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace pf::fuzz {

void quiet() {
  static bool done = false;
  if (done) return;
  done = true;
  spdlog::set_level(spdlog::level::off);
  // Messages for a player ("pinfall: ...") would drown the fuzzer's own output.
  static std::ostringstream sink;
  // The sink is static because cerr keeps using its buffer after this function returns.
  std::cerr.rdbuf(sink.rdbuf());
}

static void remove_scratch() {
  std::error_code ec;
  fs::remove_all(scratch(), ec);
}

const fs::path& scratch() {
  static const fs::path folder = [] {
    // The process id keeps fuzzers running side by side from overwriting each other's inputs.
    const fs::path f = fs::temp_directory_path() / ("pinfall-fuzz-" + std::to_string(getpid()));
    fs::create_directories(f);
    std::atexit(remove_scratch);
    return f;
  }();
  return folder;
}

fs::path write_input(std::string_view relative, const uint8_t* data, size_t size) {
  const fs::path file = scratch() / relative;
  fs::create_directories(file.parent_path());
  // Truncating leaves no tail of a longer earlier input under the same name. The stream closes on
  // return, so the bytes are written out before the caller opens the path.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

fs::path source_assets() {
  return fs::path(PINFALL_SOURCE_DIR) / "assets";
}

}  // namespace pf::fuzz

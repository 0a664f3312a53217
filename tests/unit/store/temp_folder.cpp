#include "temp_folder.hpp"

#include <unistd.h>

#include <random>
#include <string>

namespace fs = std::filesystem;

namespace pf::store::test {

TempFolder::TempFolder() {
  // Test cases run in parallel processes, so the name carries the process and a random part.
  std::random_device random;
  for (;;) {
    path_ = fs::temp_directory_path() /
            ("pinfall-store-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    if (fs::create_directory(path_)) return;
  }
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace pf::store::test

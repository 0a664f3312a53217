/*
 * Writes a scene's text into a folder named from the process id and a running counter, and deletes
 * the folder on destruction, ignoring errors.
 */
#include "scene_file.hpp"

#include <unistd.h>

#include <fstream>

namespace pf::test {

namespace fs = std::filesystem;

SceneFile::SceneFile(const std::string& text) {
  static int next = 0;
  dir_ = fs::temp_directory_path() /
         ("pinfall_physics_" + std::to_string(::getpid()) + "_" + std::to_string(next++));
  fs::create_directories(dir_);
  std::ofstream(path()) << text;
}

SceneFile::~SceneFile() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

}  // namespace pf::test

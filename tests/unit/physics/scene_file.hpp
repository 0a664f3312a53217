#pragma once
// A scene file written by a test into a fresh folder of its own, removed afterwards.

#include <filesystem>
#include <string>

#include "temp_dir.hpp"

namespace pf::test {

class SceneFile {
 public:
  explicit SceneFile(const std::string& text) : file_(dir_.write("scene.json", text)) {}
  // The file's full path (its name is scene.json).
  std::string path() const { return file_.string(); }

 private:
  TempDir dir_;
  std::filesystem::path file_;
};

}  // namespace pf::test

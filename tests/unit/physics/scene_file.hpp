#pragma once
// A scene file written by a test into a fresh folder of its own, removed afterwards.

#include <filesystem>
#include <string>

namespace pf::test {

class SceneFile {
 public:
  explicit SceneFile(const std::string& text);
  ~SceneFile();
  SceneFile(const SceneFile&) = delete;
  SceneFile& operator=(const SceneFile&) = delete;
  // The file's full path (its name is scene.json).
  std::string path() const { return (dir_ / "scene.json").string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace pf::test

#pragma once

#include <filesystem>

namespace pf::store::test {

// A uniquely named, initially empty folder under the system's temporary folder, removed with all it
// holds when the object ends.
class TempFolder {
 public:
  // Creates the folder.
  TempFolder();
  // Removes the folder and its contents.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Where the folder is.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pf::store::test

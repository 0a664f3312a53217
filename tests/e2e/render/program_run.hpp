#pragma once
// The game program started on the virtual display with the render fixtures: its own asset folder
// (the fixtures' materials, and textures written here: "fixture_ground", a green check, and
// "fixture_badge", plain magenta), data folder and standard error file.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "process.hpp"
#include "temp_dir.hpp"

namespace pf::e2e {

class ProgramRun {
 public:
  ProgramRun();
  ~ProgramRun();

  // The scratch folder of this run (screenshots and scripts go here).
  const std::filesystem::path& folder() const { return folder_.path(); }
  // Writes a script file into the folder and returns its path.
  std::filesystem::path script(const std::string& name, const std::string& text) const;
  // The program's arguments for a scene of tests/fixtures/render (its file name) or of the game
  // (its name in the build list), plus `extra`.
  std::vector<std::string> arguments(const std::string& scene, const std::vector<std::string>& extra) const;
  // Runs the program to its end (at most two minutes); its exit status.
  int run(const std::string& scene, const std::vector<std::string>& extra);
  // Starts the program beside the test.
  void start(const std::string& scene, const std::vector<std::string>& extra);
  Child& child() { return *child_; }
  // The program's X window, waiting up to thirty seconds for it; 0 when it opened none.
  unsigned long window();
  // Waits up to thirty seconds for a line holding `text` in the program's standard error.
  bool logged(const std::string& text) const;
  // What the program wrote to standard error.
  std::string log() const;

 private:
  pf::test::TempDir folder_;
  std::unique_ptr<Child> child_;
};

}  // namespace pf::e2e

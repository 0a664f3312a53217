#pragma once
// The real pinfall program run headless on the lane, with a data folder and a file folder of its
// own: a script in, its dumps and what it printed out.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "lane_dump.hpp"
#include "program_run.hpp"
#include "temp_dir.hpp"

namespace pf::test {

class LaneRun {
 public:
  // Runs will start on this scene: a name from the build list or the path of a scene file.
  explicit LaneRun(std::string scene = "GamePlay");

  // Runs a script to its end; `dump NAME` lines write NAME into this run's file folder.
  ProgramExit run(const std::string& script);
  // Runs the program headless on this run's data folder with further arguments (the demo).
  ProgramExit run_program(const std::vector<std::string>& args, std::chrono::seconds limit);
  // A dump the script wrote (an empty dump when there is none).
  LaneDump dump(const std::string& name) const;
  // Standard output of the last run.
  std::string output() const;
  // The folder of scripts, dumps and the program's output.
  const std::filesystem::path& folder() const { return files_.path(); }

  std::string errors;                   // standard error of the last run
  std::vector<std::string> extra_args;  // given to every script run ("--platform", "android")

 private:
  std::string scene_;
  TempDir data_;
  TempDir files_;
  int scripts_ = 0;
};

}  // namespace pf::test

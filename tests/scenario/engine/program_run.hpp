#pragma once
// The real pinfall program run as a child process, its standard error kept in a file.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pf::test {

// How a child process ended.
struct ProgramExit {
  bool exited = false;  // ended by itself, with `status`
  int status = -1;
  int signal = 0;  // the signal that ended it, when it did not exit by itself
};

class ProgramRun {
 public:
  // Starts the built program with these arguments; its output goes to files in `folder`.
  ProgramRun(const std::vector<std::string>& args, const std::filesystem::path& folder);
  // Kills the program if it still runs.
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Waits for the program to end (killing it after `limit`, which a test reports as a failure).
  ProgramExit wait(std::chrono::seconds limit = std::chrono::minutes(2));
  // Ends the program at once with SIGKILL and reaps it.
  ProgramExit kill_now();
  // What it wrote to standard error.
  std::string errors() const;

 private:
  pid_t pid_ = -1;
  std::filesystem::path err_;
};

// The program under test: ${PINFALL_BINARY_DIR}/pinfall.
std::filesystem::path pinfall_program();

}  // namespace pf::test

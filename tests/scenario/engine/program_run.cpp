/*
 * Starts the built program with its output sent to files, and turns the way it ended into a
 * ProgramExit. `pid_` carries the state: it holds the child's id until waitpid has collected the
 * child, in `wait` or in `kill_now`, and is -1 from then on. The destructor kills only on a
 * positive `pid_`, so a reaped id, which the system may reuse, is not signalled.
 */
#include "program_run.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "temp_dir.hpp"

extern char** environ;

namespace fs = std::filesystem;

namespace pf::test {

fs::path pinfall_program() {
  return fs::path(PINFALL_BINARY_DIR) / "pinfall";
}

ProgramRun::ProgramRun(const std::vector<std::string>& args, const fs::path& folder)
    : err_(folder / "stderr.txt") {
  // `argv` and the file actions use the characters of these strings, so they are named locals that
  // last until posix_spawn returns.
  const std::string program = pinfall_program().string();
  const std::string out = (folder / "stdout.txt").string();
  const std::string err = err_.string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + program);
}

ProgramRun::~ProgramRun() {
  if (pid_ > 0) kill_now();
}

static ProgramExit exit_of(int status) {
  ProgramExit e;
  // An exit with 3 gives exited = true, status = 3; a SIGKILL leaves status at -1 and sets signal
  // to 9.
  if (WIFEXITED(status)) {
    e.exited = true;
    e.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    e.signal = WTERMSIG(status);
  }
  return e;
}

ProgramExit ProgramRun::wait(std::chrono::seconds limit) {
  // A program that hangs must not hang the test suite.
  const auto give_up = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < give_up) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return exit_of(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return kill_now();
}

ProgramExit ProgramRun::kill_now() {
  // Needs a child not yet reaped: with `pid_` at -1, kill would signal every process it is allowed
  // to.
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return exit_of(status);
}

std::string ProgramRun::errors() const {
  return read_file(err_);
}

}  // namespace pf::test

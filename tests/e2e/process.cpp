/*
 * Starts programs by posix_spawnp, which searches PATH, and turns their ends into single exit
 * codes. run() blocks until the program ends, while Child keeps one going in the background and
 * stops it when destroyed. The window search uses both: it polls xdotool through run() for as long
 * as the Child lives.
 */
#include "process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace pf::e2e {

// The pointers borrow the strings of argv, which must outlive the spawn call; the closing null
// ends the list.
static std::vector<char*> c_args(const std::vector<std::string>& argv) {
  std::vector<char*> a;
  for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  return a;
}

// A program killed by a signal gives 128 plus its number, as in a shell: SIGKILL (9) gives 137.
static int exit_status(int raw) {
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

int run(const std::vector<std::string>& argv, std::string* out) {
  int pipe_fds[2] = {-1, -1};
  if (out && pipe(pipe_fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  }
  pid_t pid = -1;
  auto args = c_args(argv);
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (out) {
    // The parent's write end must close first, or read() would never see the end of the output.
    close(pipe_fds[1]);
    char buf[4096];
    ssize_t n;
    while (rc == 0 && (n = read(pipe_fds[0], buf, sizeof buf)) > 0) out->append(buf, static_cast<size_t>(n));
    close(pipe_fds[0]);
  }
  if (rc != 0) return -1;
  int raw = 0;
  // Waiting comes after the output is drained, since a child blocked on a full pipe would never
  // exit.
  waitpid(pid, &raw, 0);
  return exit_status(raw);
}

Child::Child(const std::vector<std::string>& argv, const std::string& stderr_file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!stderr_file.empty())
    posix_spawn_file_actions_addopen(&actions, 2, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  auto args = c_args(argv);
  if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

bool Child::running(int* status) {
  if (pid_ <= 0) return false;
  // A process can be reaped only once, so its end is remembered and later calls answer from the
  // stored status.
  if (!ended_) {
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      ended_ = true;
      status_ = exit_status(raw);
    }
  }
  if (status) *status = status_;
  return !ended_;
}

int Child::wait(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Exit codes are never negative, so -1 means still running at the deadline or never started.
  return ended_ ? status_ : -1;
}

Child::~Child() {
  if (!running()) return;
  kill(pid_, SIGTERM);
  // SIGTERM gets five seconds to work before SIGKILL; the second wait reaps the process.
  if (wait(5) < 0) {
    kill(pid_, SIGKILL);
    wait(5);
  }
}

// Retries every 100 ms for up to 30 seconds and gives 0 if the child ends or shows no window. With
// several ids printed, stoul stops at the first line's end and takes that one.
unsigned long visible_window(Child& child) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (child.running() && std::chrono::steady_clock::now() < until) {
    std::string out;
    if (run({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(child.pid())}, &out) == 0 && !out.empty())
      return std::stoul(out);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}

}  // namespace pf::e2e

#pragma once
// Programs started by the end-to-end tests, by argument list (never through a shell).

#include <sys/types.h>

#include <string>
#include <vector>

namespace pf::e2e {

// Runs a program to its end; its exit status (-1 when it cannot start), its output in `out`.
int run(const std::vector<std::string>& argv, std::string* out = nullptr);

// A program running beside the test, ended (SIGTERM, then SIGKILL) when the object ends.
class Child {
 public:
  // Starts the program with its standard error written to `stderr_file` (empty: inherited); it
  // inherits the test's open descriptors.
  explicit Child(const std::vector<std::string>& argv, const std::string& stderr_file = {});
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  // True while it runs; when it has ended, its exit status is in `status`.
  bool running(int* status = nullptr);
  // Waits up to `seconds` for it to end; its exit status, or -1 when it is still running.
  int wait(double seconds);

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = -1;
};

// The program's visible window on the display, waiting up to thirty seconds for it (a sanitized
// build starting beside a whole suite can take over ten); 0 when it ended or opened none.
unsigned long visible_window(Child& child);

}  // namespace pf::e2e

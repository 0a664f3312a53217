// Runs a program a number of times and tells how long it took, from just before it was started to
// its exit, and the most memory it held resident (getrusage of the child). Its output is dropped.
//   pinfall_run_probe REPEAT PROGRAM [ARGUMENTS...]
// prints one line: median_ms min_ms peak_resident_kb exit_status (the status of the last run that
// failed, else 0).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

struct Outcome {
  double ms = 0;
  long peak_kb = 0;
  int status = 0;
};

Outcome run_once(char** argv) {
  Outcome out;
  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execvp(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0) {
    std::perror("wait4");
    std::exit(1);
  }
  out.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  out.peak_kb = usage.ru_maxrss;  // kilobytes on Linux
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const int repeat = argc > 2 ? std::atoi(argv[1]) : 0;
  if (repeat < 1) {
    std::fprintf(stderr, "usage: %s REPEAT PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 1;
  }
  std::vector<double> ms;
  long peak = 0;
  int failed = 0;
  for (int i = 0; i < repeat; ++i) {
    const Outcome o = run_once(argv + 2);
    ms.push_back(o.ms);
    peak = std::max(peak, o.peak_kb);
    if (o.status != 0) failed = o.status;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%.1f %.1f %ld %d\n", ms[ms.size() / 2], ms.front(), peak, failed);
  return 0;
}

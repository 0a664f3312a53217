// Runs a program a number of times and tells how long it took, from just before it was started to
// its exit, and the most memory it held resident (getrusage of the child). With --first-frame it
// also tells how long it took to the first presented frame, from the line the program logs at
// debug level ("first frame presented at SECONDS", wall-clock seconds since the epoch): run the
// program with --log-level debug. The program's output is dropped.
//   pinfall_run_probe [--first-frame] REPEAT PROGRAM [ARGUMENTS...]
// prints one line: median_ms min_ms peak_resident_kb exit_status first_frame_median_ms (the exit
// status of the last run that failed, else 0; -1 for the first frame when it was not measured).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kFirstFrame = "first frame presented at ";

struct Outcome {
  double ms = 0;
  double first_frame_ms = -1;
  long peak_kb = 0;
  int status = 0;
};

double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The wall-clock second of the first presented frame in a log, or a negative number.
double first_frame_at(const std::string& log_file) {
  std::ifstream log(log_file);
  for (std::string line; std::getline(log, line);)
    if (const auto at = line.find(kFirstFrame); at != std::string::npos)
      return std::strtod(line.c_str() + at + std::strlen(kFirstFrame), nullptr);
  return -1;
}

Outcome run_once(char** argv, const std::string& log_file) {
  Outcome out;
  const double wall0 = wall_seconds();
  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    const int err = log_file.empty() ? null : open(log_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    if (err >= 0) dup2(err, STDERR_FILENO);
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
  if (!log_file.empty()) {
    const double at = first_frame_at(log_file);
    if (at > 0) out.first_frame_ms = (at - wall0) * 1e3;
  }
  return out;
}

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  const bool first_frame = argc > arg && std::strcmp(argv[arg], "--first-frame") == 0;
  if (first_frame) ++arg;
  const int repeat = argc > arg + 1 ? std::atoi(argv[arg]) : 0;
  if (repeat < 1) {
    std::fprintf(stderr, "usage: %s [--first-frame] REPEAT PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 1;
  }
  std::string log_file;
  if (first_frame) {
    char name[] = "/tmp/pinfall-probe-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) {
      std::perror("mkstemp");
      return 1;
    }
    close(fd);
    log_file = name;
  }
  std::vector<double> ms, first_ms;
  long peak = 0;
  int failed = 0;
  for (int i = 0; i < repeat; ++i) {
    const Outcome o = run_once(argv + arg + 1, log_file);
    ms.push_back(o.ms);
    if (o.first_frame_ms >= 0) first_ms.push_back(o.first_frame_ms);
    peak = std::max(peak, o.peak_kb);
    if (o.status != 0) failed = o.status;
  }
  if (!log_file.empty()) std::remove(log_file.c_str());
  std::printf("%.1f %.1f %ld %d %.1f\n", median(ms), *std::min_element(ms.begin(), ms.end()), peak, failed,
              median(first_ms));
  return 0;
}

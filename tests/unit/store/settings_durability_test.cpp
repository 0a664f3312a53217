// Completed writes survive the process being killed outright, at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "case_name.hpp"
#include "engine/store/settings_store.hpp"
#include "log_capture.hpp"
#include "raw_query.hpp"
#include "temp_dir.hpp"

namespace fs = std::filesystem;

namespace pf::store {
namespace {

using pf::test::TempDir;
using test::LogCapture;
using test::raw_query;

constexpr int kChildGaveUp = 3;
constexpr int kMaxRounds = 200000;

// The child's work: round after round of writes, telling the parent after each round has returned.
// It kills itself after `rounds_before_kill` rounds, or runs until the parent kills it when that is 0.
[[noreturn]] void write_until_killed(const fs::path& folder, int report_fd, int rounds_before_kill) {
  SettingsStore store = SettingsStore::open(folder);
  if (!store.persistent()) _exit(kChildGaveUp);
  for (int round = 0; round < kMaxRounds; ++round) {
    store.set_int("n" + std::to_string(round), round);
    store.set_text("t" + std::to_string(round), "text " + std::to_string(round));
    store.set_int("counter", round);
    if (write(report_fd, &round, sizeof round) != sizeof round) _exit(kChildGaveUp);
    if (round + 1 == rounds_before_kill) raise(SIGKILL);
  }
  _exit(kChildGaveUp);
}

struct Kill {
  const char* name;
  // Rounds the child completes before killing itself; 0: the parent kills it mid-write.
  int rounds_before_kill;
  // The parent kills the child once it has seen this many rounds done.
  int parent_kills_after;
};

const Kill kKills[] = {
    {"the child kills itself right after a write returns", 25, 0},
    {"the parent kills the child while it is writing", 0, 40},
};

void PrintTo(const Kill& way, std::ostream* out) {
  *out << way.name;
}

class SettingsKillTest : public ::testing::TestWithParam<Kill> {
 protected:
  TempDir folder_;
};

TEST_P(SettingsKillTest, EveryCompletedWriteIsThereAfterSigkill) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_fds[0]);
    write_until_killed(folder_.path(), pipe_fds[1], GetParam().rounds_before_kill);
  }
  close(pipe_fds[1]);
  int last_done = -1;
  int round = 0;
  while (read(pipe_fds[0], &round, sizeof round) == sizeof round) {
    last_done = round;
    if (GetParam().parent_kills_after > 0 && round + 1 == GetParam().parent_kills_after) kill(child, SIGKILL);
  }
  close(pipe_fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
  ASSERT_GE(last_done, 0);

  LogCapture log;
  const SettingsStore restarted = SettingsStore::open(folder_.path());
  EXPECT_TRUE(restarted.persistent());
  EXPECT_TRUE(log.lines(spdlog::level::warn).empty()) << "the file must not look damaged";
  EXPECT_EQ(raw_query(restarted.file(), "PRAGMA integrity_check"), "ok");
  for (int done = 0; done <= last_done; ++done) {
    ASSERT_EQ(restarted.get_int("n" + std::to_string(done)), done);
    ASSERT_EQ(restarted.get_text("t" + std::to_string(done)), "text " + std::to_string(done));
  }
  // The round in flight when the kill landed may or may not have been saved; nothing beyond it.
  const int counter = restarted.get_int("counter");
  EXPECT_GE(counter, last_done);
  EXPECT_LE(counter, last_done + 1);
}

INSTANTIATE_TEST_SUITE_P(Kills, SettingsKillTest, ::testing::ValuesIn(kKills),
                         [](const auto& tested) { return test::case_name(tested.param.name); });

}  // namespace
}  // namespace pf::store

// The settings store on a disk that fills up mid-session, and on a settings file that cannot be
// written at all (locked by another copy, a full disk, a read-only folder), tried for real: a file
// size limit on this process stands in for the full disk, and a read-only folder is tried as an
// unprivileged user (root ignores folder permissions).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/store/sqlite_connection.hpp"
#include "log_capture.hpp"
#include "temp_dir.hpp"

namespace fs = std::filesystem;

namespace pf::store {
namespace {

using pf::test::TempDir;
using test::LogCapture;

// While it lives, no file this process writes may grow past `bytes` (EFBIG, as on a full disk).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &was_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing us
    rlimit limit = was_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &was_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit was_{};
  sighandler_t old_handler_;
};

// The size of the largest file in a folder.
rlim_t largest_file(const fs::path& folder) {
  uintmax_t largest = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
  return static_cast<rlim_t>(largest);
}

TEST(SettingsDiskFull, AValueThatDoesNotFitHoldsUpNoLaterWriteAndIsSavedOnceSpaceReturns) {
  TempDir folder;
  LogCapture log;
  SettingsStore store = SettingsStore::open(folder.path());
  store.set_int("before", 1);
  const std::string replay(256 * 1024, 'r');  // far more than the room left
  {
    // Room for a few small writes, not for the long text.
    FileSizeLimit full(largest_file(folder.path()) + 48 * 1024);
    store.set_text("replay", replay);
    store.set_int("bestscore", 187);
    store.set_text("name", "Ann");
    store.set_int("bestscore", 190);
    EXPECT_EQ(store.get_text("replay"), replay) << "the session still sees it";
    const std::vector<std::string> errors = log.lines(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u) << "reported once";
    EXPECT_NE(errors[0].find("replay"), std::string::npos) << errors[0];

    // What fitted is on disk now, while the disk is still full.
    const SettingsStore reader = SettingsStore::open(folder.path());
    EXPECT_EQ(reader.get_int("bestscore"), 190);
    EXPECT_EQ(reader.get_text("name"), "Ann");
    EXPECT_EQ(reader.get_int("before"), 1);
    EXPECT_FALSE(reader.has_key("replay"));
  }
  store.set_int("after", 3);  // space is back: the kept value goes with the next write
  EXPECT_EQ(log.lines(spdlog::level::err).size(), 1u);
  const SettingsStore restarted = SettingsStore::open(folder.path());
  EXPECT_EQ(restarted.get_text("replay"), replay);
  EXPECT_EQ(restarted.get_int("bestscore"), 190);
  EXPECT_EQ(restarted.get_int("after"), 3);
  EXPECT_EQ(restarted.get_int("before"), 1);
}

// Runs `check` in a child process as an unprivileged user when this one is root, so that folder
// permissions apply; gives what the check reported ("" when all was well).
std::string as_unprivileged_user(const std::function<std::string()>& check) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    std::string said;
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) said = "cannot drop root";
    if (said.empty()) said = check();
    if (!said.empty() && write(out[1], said.data(), said.size()) < 0) _exit(2);
    _exit(0);
  }
  close(out[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the check did not end cleanly)";
  return said;
}

// What a player must see when the file cannot be written: the values already in it, one line saying
// changes will not be kept, and a session that works on in memory.
std::string check_read_without_writing(const fs::path& folder) {
  LogCapture log;
  SettingsStore store = SettingsStore::open(folder);
  std::string said;
  if (store.get_int("bestscore") != 187) said += "bestscore not read; ";
  if (store.get_text("team") != "green") said += "team not read; ";
  if (store.persistent()) said += "claims to be persistent; ";
  store.set_int("bestscore", 200);
  if (store.get_int("bestscore") != 200) said += "a write is not seen in the session; ";
  const std::vector<std::string> errors = log.lines(spdlog::level::err);
  if (errors.size() != 1 || errors[0].find("changes will not be kept") == std::string::npos ||
      errors[0].find((folder / "settings.db").string()) == std::string::npos)
    for (const auto& e : errors) said += "logged: " + e + "; ";
  if (errors.empty()) said += "nothing logged; ";
  return said;
}

struct Unwritable {
  const char* name;
  // Makes the folder's settings file unwritable and checks the store on it.
  std::string (*check)(const fs::path& folder);
};

const Unwritable kUnwritables[] = {
    {"locked by another copy of the game",
     [](const fs::path& folder) {
       SqliteConnection other;
       if (other.open((folder / "settings.db").string()) != SQLITE_OK ||
           other.exec("BEGIN IMMEDIATE") != SQLITE_OK)
         return std::string("cannot lock");
       return check_read_without_writing(folder);
     }},
    {"on a full disk",
     [](const fs::path& folder) {
       FileSizeLimit full(1);
       return check_read_without_writing(folder);
     }},
    {"in a read-only folder",
     [](const fs::path& folder) {
       fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
       const std::string said = as_unprivileged_user([&] { return check_read_without_writing(folder); });
       fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
       return said;
     }},
};

void PrintTo(const Unwritable& u, std::ostream* out) {
  *out << u.name;
}

class SettingsUnwritableTest : public ::testing::TestWithParam<Unwritable> {};

TEST_P(SettingsUnwritableTest, TheValuesAreReadAndChangesAreKeptForTheSessionOnly) {
  TempDir folder;
  {
    SettingsStore store = SettingsStore::open(folder.path());
    store.set_int("bestscore", 187);
    store.set_text("team", "green");
  }
  EXPECT_EQ(GetParam().check(folder.path()), "");
  // Nothing of the file was lost or changed.
  const SettingsStore after = SettingsStore::open(folder.path());
  EXPECT_TRUE(after.persistent());
  EXPECT_EQ(after.get_int("bestscore"), 187);
  EXPECT_EQ(after.get_text("team"), "green");
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsUnwritableTest, ::testing::ValuesIn(kUnwritables),
                         [](const auto& tested) { return test::case_name(tested.param.name); });

}  // namespace
}  // namespace pf::store

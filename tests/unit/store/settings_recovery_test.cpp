// The settings store facing a damaged file, a folder it cannot use, and writes that fail mid-session.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/store/sqlite_connection.hpp"
#include "log_capture.hpp"
#include "raw_query.hpp"
#include "temp_dir.hpp"

namespace fs = std::filesystem;

namespace pf::store {
namespace {

using pf::test::TempDir;
using test::LogCapture;
using test::raw_query;

// Reads in binary mode so that the bytes compare exactly; a file that cannot be opened gives an
// empty string.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The standard fixes the output of mt19937, so the same count and seed give the same bytes again.
// EachDamageKeepsItsOwnCopy relies on this to rebuild what it wrote.
std::string random_bytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

std::vector<fs::path> damaged_copies(const fs::path& folder) {
  // The name ends in eight digits, a dash, six digits and an optional further number, which lets
  // two copies with the same digits have different names.
  static const std::regex kName(R"(settings\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  // Directory order is unspecified, so callers must not rely on which copy comes first.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), kName)) found.push_back(entry.path());
  }
  return found;
}

// A settings file holding enough keys to span several pages, closed (so the log is folded back in).
void fill_settings(const fs::path& folder) {
  SettingsStore store = SettingsStore::open(folder);
  // The values alone take 300 * 40 = 12000 bytes, which keeps the file well above the 4096 bytes
  // that the scrambled-body damage leaves intact.
  for (int i = 0; i < 300; ++i) store.set_text("key" + std::to_string(i), std::string(40, 'v'));
}

// Each way a settings file gets damaged, turning a good file (made by fill_settings) into a bad one.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

// The first case lacks SQLite's header altogether, and the last keeps only 60 bytes of a header
// that is 100 bytes long. The middle one passes a check of the header and shows its damage only
// further in.
const Damage kDamages[] = {
    {"random bytes instead of a database",
     [](const fs::path& file) { write_file(file, random_bytes(8192, 1)); }},
    {"valid header over a scrambled body",
     [](const fs::path& file) {
       std::string bytes = read_file(file);
       // The file must be longer than 4096 bytes, as this unsigned subtraction would wrap around
       // otherwise. The noise has exactly the length of what it replaces, so the file keeps its
       // size.
       const std::string noise = random_bytes(bytes.size() - 4096, 2);
       bytes.replace(4096, noise.size(), noise);
       write_file(file, bytes);
     }},
    {"cut short inside the header",
     [](const fs::path& file) { write_file(file, read_file(file).substr(0, 60)); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

class SettingsDamageTest : public ::testing::TestWithParam<Damage> {
 protected:
  TempDir folder_;
};

TEST_P(SettingsDamageTest, DamagedFileIsMovedAsideAndAFreshStoreUsed) {
  const fs::path file = folder_.path() / "settings.db";
  fill_settings(folder_.path());
  GetParam().apply(file);
  // Taken before the store is opened, because opening moves this file away.
  const std::string damaged_bytes = read_file(file);

  // Attached only after the good file was made, so the counts below cover the damaged open and
  // what follows it.
  LogCapture log;
  {
    // The inner scope closes the store before the folder is inspected and the file opened again.
    SettingsStore store = SettingsStore::open(folder_.path());
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.entries().empty());
    store.set_int("bestScore", 77);
  }
  const std::vector<fs::path> copies = damaged_copies(folder_.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(read_file(copies[0]), damaged_bytes) << "the damaged file is kept as it was";

  // One line has to name both the original path and the copy's path, so that a player can find the
  // old file from the log alone.
  const std::vector<std::string> warnings = log.lines(spdlog::level::warn);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find(copies[0].string()), std::string::npos) << warnings[0];
  EXPECT_EQ(warnings[0].find('\n'), std::string::npos) << warnings[0];
  EXPECT_TRUE(log.lines(spdlog::level::err).empty());

  // The log is still attached here, so a second warning from this reopening would raise the count
  // to two.
  EXPECT_EQ(SettingsStore::open(folder_.path()).get_int("bestScore"), 77);
  EXPECT_EQ(log.lines(spdlog::level::warn).size(), 1u) << "the fresh file is not taken for damaged";
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& tested) { return test::case_name(tested.param.name); });

TEST(SettingsDamage, EachDamageKeepsItsOwnCopy) {
  TempDir folder;
  const fs::path file = folder.path() / "settings.db";
  write_file(file, random_bytes(4096, 3));
  // The temporary store is gone at the end of the statement, so the fresh database is closed
  // before random bytes overwrite it.
  SettingsStore::open(folder.path()).set_int("between", 1);
  write_file(file, random_bytes(4096, 4));
  SettingsStore::open(folder.path());

  const std::vector<fs::path> copies = damaged_copies(folder.path());
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::string> contents = {read_file(copies[0]), read_file(copies[1])};
  // Both lists are sorted because the copies come in no fixed order. Equal contents prove that the
  // second copy did not replace the first.
  std::sort(contents.begin(), contents.end());
  std::vector<std::string> expected = {random_bytes(4096, 3), random_bytes(4096, 4)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(contents, expected);
}

TEST(SettingsDamage, ATableOfAnotherLayoutCountsAsDamage) {
  TempDir folder;
  const fs::path file = folder.path() / "settings.db";
  // Creates a healthy SQLite file whose table has the wrong columns. The result is empty because
  // CREATE TABLE returns no row.
  EXPECT_EQ(raw_query(file, "CREATE TABLE settings (name TEXT, number INTEGER)"), "");
  LogCapture log;
  SettingsStore store = SettingsStore::open(folder.path());
  store.set_int("bestScore", 3);
  EXPECT_TRUE(store.persistent());
  EXPECT_EQ(damaged_copies(folder.path()).size(), 1u);
  EXPECT_EQ(log.lines(spdlog::level::warn).size(), 1u);
  EXPECT_EQ(SettingsStore::open(folder.path()).get_int("bestScore"), 3);
}

// Folders that cannot hold the settings file, even for root.
struct Unusable {
  const char* name;
  // Builds the obstacle below the given base folder and returns the data folder the store should
  // be opened on.
  fs::path (*make)(const fs::path& base);
};

// In the first case the data folder itself cannot be created; in the second it exists and only the
// file in it cannot be opened.
const Unusable kUnusables[] = {
    {"a folder under a regular file",
     [](const fs::path& base) {
       write_file(base / "plain-file", "not a folder");
       return base / "plain-file" / "data";
     }},
    {"settings.db is itself a folder",
     [](const fs::path& base) {
       fs::create_directories(base / "data" / "settings.db");
       return base / "data";
     }},
};

void PrintTo(const Unusable& unusable, std::ostream* out) {
  *out << unusable.name;
}

class SettingsUnusableFolderTest : public ::testing::TestWithParam<Unusable> {
 protected:
  TempDir base_;
};

TEST_P(SettingsUnusableFolderTest, ReportedOnceAndTheSessionRunsInMemory) {
  const fs::path folder = GetParam().make(base_.path());
  LogCapture log;
  SettingsStore store = SettingsStore::open(folder);

  const std::vector<std::string> errors = log.lines(spdlog::level::err);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(folder.string()), std::string::npos) << errors[0];
  // A warning is what a damaged file gets, so its absence shows that this folder was not treated
  // as one.
  EXPECT_TRUE(log.lines(spdlog::level::warn).empty());
  EXPECT_FALSE(store.persistent());
  EXPECT_TRUE(store.file().empty());

  store.set_int("bestScore", 200);
  store.set_text("team", "green");
  EXPECT_EQ(store.get_int("bestScore"), 200);
  EXPECT_EQ(store.get_text("team"), "green");
  EXPECT_EQ(store.entries().size(), 2u);
  EXPECT_EQ(log.lines(spdlog::level::err).size(), 1u) << "writes in memory report nothing more";
}

INSTANTIATE_TEST_SUITE_P(Folders, SettingsUnusableFolderTest, ::testing::ValuesIn(kUnusables),
                         [](const auto& tested) { return test::case_name(tested.param.name); });

// Another connection holding the write lock makes every save fail, as a full disk would.
TEST(SettingsWriteFailure, FailedWritesStayVisibleAndAreSavedOnceWritingWorksAgain) {
  TempDir folder;
  SettingsStore store = SettingsStore::open(folder.path());
  store.set_int("before", 1);

  LogCapture log;
  {
    SqliteConnection locker;
    ASSERT_EQ(locker.open(store.file().string()), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write.
    ASSERT_EQ(locker.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store.set_int("during", 2);
    store.set_text("team", "red");
    // The file still holds 1 for this key, so reading 10 below shows that the unsaved value hides
    // the saved one.
    store.set_int("before", 10);

    EXPECT_EQ(store.get_int("during"), 2);
    EXPECT_EQ(store.get_text("team"), "red");
    EXPECT_EQ(store.get_int("before"), 10);
    EXPECT_TRUE(store.has_key("during"));
    // Saved and unsaved settings are merged into one list sorted by key, with "before" listed once
    // under its new value.
    const std::vector<SettingEntry> expected = {{"before", 10}, {"during", 2}, {"team", std::string("red")}};
    EXPECT_EQ(store.entries(), expected);
    const std::vector<std::string> errors = log.lines(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u) << "one line for the outage, not one per write";
    // The single line names the key of the first write that failed and carries SQLite's reason.
    EXPECT_NE(errors[0].find("during"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("locked"), std::string::npos) << errors[0];
    ASSERT_EQ(locker.exec("ROLLBACK"), SQLITE_OK);
  }
  // This write is the only call on the store after the lock is gone, so it has to bring the
  // earlier failed ones to disk as well.
  store.set_int("after", 3);
  EXPECT_EQ(log.lines(spdlog::level::err).size(), 1u);

  // The first store is still open, so what is read here was saved by that write and not by closing
  // the store.
  const SettingsStore restarted = SettingsStore::open(folder.path());
  EXPECT_EQ(restarted.get_int("before"), 10);
  EXPECT_EQ(restarted.get_int("during"), 2);
  EXPECT_EQ(restarted.get_text("team"), "red");
  EXPECT_EQ(restarted.get_int("after"), 3);
}

}  // namespace
}  // namespace pf::store

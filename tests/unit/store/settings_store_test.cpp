// The settings store's reads and writes, in one session and across restarts.
#include "engine/store/settings_store.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "raw_query.hpp"
#include "temp_dir.hpp"

namespace pf::store {
namespace {

using pf::test::TempDir;
using test::raw_query;

// Tests share one pattern: write through one store, then open another on the same folder and check
// what reached the file. Where the first store sits in its own scope it is closed before that;
// elsewhere it is still open, so the second sees only what was saved as it was written.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // A new store on the same folder is what the next run of the game sees.
  SettingsStore reopen() const { return SettingsStore::open(folder_.path()); }

  TempDir folder_;
};

TEST_F(SettingsStoreTest, FirstRunReadsDefaultsAndCreatesTheFile) {
  const SettingsStore store = reopen();
  EXPECT_TRUE(store.persistent());
  EXPECT_EQ(store.file(), folder_.path() / "settings.db");
  EXPECT_TRUE(std::filesystem::is_regular_file(store.file()));
  EXPECT_EQ(store.get_int("bestScore"), 0);
  EXPECT_EQ(store.get_text("playerName"), "");
  EXPECT_EQ(store.get_text("playerName", "Player 1"), "Player 1");
  // The reads above gave defaults for this key, and they must not have created it.
  EXPECT_FALSE(store.has_key("bestScore"));
  EXPECT_TRUE(store.entries().empty());
}

TEST_F(SettingsStoreTest, CreatesAMissingFolder) {
  // Neither level exists yet, so opening has to create both.
  const std::filesystem::path nested = folder_.path() / "a" / "b";
  SettingsStore store = SettingsStore::open(nested);
  store.set_int("sound", 1);
  EXPECT_TRUE(store.persistent());
  // The first store is still open, so the value must have been on disk as soon as set_int
  // returned.
  EXPECT_EQ(SettingsStore::open(nested).get_int("sound"), 1);
}

// Values at the edges of each kind, read back in the same session and by the next run.
TEST_F(SettingsStoreTest, ValuesReadBackInSessionAndAfterRestart) {
  // The limits of int32_t, -2147483648 and 2147483647, catch a value that is narrowed or loses its
  // sign on the way.
  const std::vector<std::pair<std::string, int32_t>> ints = {{"zero", 0},
                                                             {"one", 1},
                                                             {"minus", -1},
                                                             {"max", std::numeric_limits<int32_t>::max()},
                                                             {"min", std::numeric_limits<int32_t>::min()}};
  // The "nul" text needs its length spelled out, 6 + 1 + 5 = 12 bytes, or it would end at the NUL.
  // The "unicode" literal is split before its "e" because the compiler would otherwise read that
  // letter as one more hex digit of \x9F.
  const std::vector<std::pair<std::string, std::string>> texts = {{"empty", ""},
                                                                  {"plain", "Player 1"},
                                                                  {"lines", "first\nsecond\ttab"},
                                                                  {"nul", std::string("before\0after", 12)},
                                                                  {"unicode",
                                                                   "Gr\xC3\xBC\xC3\x9F"
                                                                   "e \xE2\x9A\xBD \xF0\x9F\x8E\xB3"},
                                                                  {"long", std::string(100000, 'x')}};
  {
    SettingsStore store = reopen();
    for (const auto& [key, value] : ints) store.set_int(key, value);
    for (const auto& [key, value] : texts) store.set_text(key, value);
    for (const auto& [key, value] : ints) EXPECT_EQ(store.get_int(key), value) << key;
    // The default is not empty, so a stored empty text can be told from a missing key.
    for (const auto& [key, value] : texts) EXPECT_EQ(store.get_text(key, "fallback"), value) << key;
  }
  const SettingsStore restarted = reopen();
  for (const auto& [key, value] : ints) {
    EXPECT_EQ(restarted.get_int(key), value) << key;
    // "zero" would read as 0 even if it had been lost, so its presence is checked separately.
    EXPECT_TRUE(restarted.has_key(key)) << key;
  }
  for (const auto& [key, value] : texts) EXPECT_EQ(restarted.get_text(key, "fallback"), value) << key;
}

TEST_F(SettingsStoreTest, LastWriteWinsAcrossRestarts) {
  {
    SettingsStore store = reopen();
    store.set_int("bestScore", 90);
    store.set_int("bestScore", 120);
    store.set_text("team", "red");
    store.set_text("team", "blue");
  }
  const SettingsStore restarted = reopen();
  EXPECT_EQ(restarted.get_int("bestScore"), 120);
  EXPECT_EQ(restarted.get_text("team"), "blue");
  // Four writes to two keys must leave two entries: a rewrite replaces the old value and adds
  // nothing.
  EXPECT_EQ(restarted.entries().size(), 2u);
}

// A key read as the other kind gives the default of that read; rewriting it changes its kind.
TEST_F(SettingsStoreTest, ReadingTheOtherKindGivesTheDefault) {
  SettingsStore store = reopen();
  store.set_int("number", 5);
  store.set_text("digits", "7");
  EXPECT_EQ(store.get_text("number", "fallback"), "fallback");
  EXPECT_EQ(store.get_text("number"), "");
  // The text "7" is not converted to a number; the read gives 0, the default for integers.
  EXPECT_EQ(store.get_int("digits"), 0);
  EXPECT_TRUE(store.has_key("number"));
  EXPECT_TRUE(store.has_key("digits"));

  // The two keys swap kinds, and the reads after reopening show that the old value of the other
  // kind is gone as well.
  store.set_text("number", "now text");
  store.set_int("digits", 8);
  const SettingsStore restarted = reopen();
  EXPECT_EQ(restarted.get_int("number"), 0);
  EXPECT_EQ(restarted.get_text("number"), "now text");
  EXPECT_EQ(restarted.get_int("digits"), 8);
  EXPECT_EQ(restarted.get_text("digits", "fallback"), "fallback");
}

TEST_F(SettingsStoreTest, KeysAreCaseSensitive) {
  SettingsStore store = reopen();
  store.set_int("Sound", 1);
  store.set_int("sound", 2);
  store.set_text("SOUND", "three");
  const SettingsStore restarted = reopen();
  EXPECT_EQ(restarted.get_int("Sound"), 1);
  EXPECT_EQ(restarted.get_int("sound"), 2);
  EXPECT_EQ(restarted.get_text("SOUND"), "three");
  // This spelling was never written, so it would be found only if case were ignored.
  EXPECT_FALSE(restarted.has_key("sOUND"));
  EXPECT_EQ(restarted.entries().size(), 3u);
}

// Quotes, semicolons and SQL in keys and values are plain text, never statements.
TEST_F(SettingsStoreTest, OddKeysAndValuesAreStoredVerbatim) {
  // Besides quotes and SQL the list has the wildcards of LIKE and GLOB, bytes outside ASCII, the
  // empty key, and a key with a NUL inside, whose length of 3 + 1 + 3 = 7 must be given.
  const std::vector<std::string> keys = {"'; DROP TABLE settings; --",
                                         "\" OR 1=1 --",
                                         "a;b;c",
                                         "it's",
                                         "100%_like*",
                                         "key with spaces",
                                         "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
                                         "\xF0\x9F\x8E\xB3",
                                         "",
                                         std::string("nul\0key", 7)};
  {
    SettingsStore store = reopen();
    // Each value repeats its key and index, so a value that ended up under another key would show.
    for (size_t i = 0; i < keys.size(); ++i) store.set_text(keys[i], keys[i] + " value " + std::to_string(i));
    store.set_text("victim", "'); DELETE FROM settings; --");
  }
  const SettingsStore restarted = reopen();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(restarted.get_text(keys[i]), keys[i] + " value " + std::to_string(i)) << i;
  }
  EXPECT_EQ(restarted.get_text("victim"), "'); DELETE FROM settings; --");
  // Would be true if "a;b;c" had been cut at its first semicolon.
  EXPECT_FALSE(restarted.has_key("a"));
  // Counted over a separate connection: the ten keys plus "victim" make 11 rows, so none was
  // merged, lost or deleted.
  EXPECT_EQ(raw_query(restarted.file(), "SELECT count(*) FROM settings"), std::to_string(keys.size() + 1));
}

TEST_F(SettingsStoreTest, EntriesListEverySettingSortedByKeyWithItsKind) {
  SettingsStore store = reopen();
  store.set_text("team", "blue");
  store.set_int("bestScore", 150);
  store.set_int("Sound", 0);
  store.set_text("bestScore2", "");
  // The order goes by byte value: the capital S comes before every small letter, and "bestScore"
  // before the longer "bestScore2". A stored 0 and an empty text are listed too, although they
  // equal the defaults.
  const std::vector<SettingEntry> expected = {
      {"Sound", 0}, {"bestScore", 150}, {"bestScore2", std::string()}, {"team", std::string("blue")}};
  EXPECT_EQ(store.entries(), expected);
  EXPECT_EQ(reopen().entries(), expected);
}

TEST_F(SettingsStoreTest, InMemoryStoreWorksButKeepsNothing) {
  {
    SettingsStore store = SettingsStore::in_memory();
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.file().empty());
    store.set_int("bestScore", 42);
    store.set_text("team", "red");
    EXPECT_EQ(store.get_int("bestScore"), 42);
    EXPECT_EQ(store.get_text("team"), "red");
    EXPECT_EQ(store.entries().size(), 2u);
  }
  // A second store in memory starts empty, so the two share no database.
  EXPECT_TRUE(SettingsStore::in_memory().entries().empty());
}

TEST_F(SettingsStoreTest, AMovedStoreKeepsItsDatabase) {
  SettingsStore first = reopen();
  first.set_int("kept", 1);
  // Covers move construction; the write after it must still go to the file the first store opened.
  SettingsStore second = std::move(first);
  second.set_int("added", 2);
  SettingsStore third = SettingsStore::in_memory();
  // Covers move assignment onto a store that already has a database in memory. That one has to be
  // replaced, which persistent() confirms below.
  third = std::move(second);
  third.set_int("later", 3);
  EXPECT_TRUE(third.persistent());
  EXPECT_EQ(third.get_int("kept"), 1);
  // Reads the file itself, so a write that landed in the replaced memory database would be missing
  // here.
  const SettingsStore restarted = reopen();
  EXPECT_EQ(restarted.get_int("kept"), 1);
  EXPECT_EQ(restarted.get_int("added"), 2);
  EXPECT_EQ(restarted.get_int("later"), 3);
}

}  // namespace
}  // namespace pf::store

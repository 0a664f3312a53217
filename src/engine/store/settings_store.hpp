#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/setting_entry.hpp"
#include "engine/store/sqlite_connection.hpp"
#include "engine/store/sqlite_statement.hpp"

namespace pf::store {

// The game's stored settings: integers and texts by case-sensitive key, kept in `settings.db` in the
// data folder. Every write is saved at once in its own transaction.
class SettingsStore {
 public:
  // Opens settings.db in `folder`, creating both if missing. A damaged file is moved aside and replaced
  // by a fresh one; a folder that cannot be used leaves the store in memory, holding the values of a
  // file that can still be read (a read-only folder, a file locked by another copy, a full disk).
  // Each case is logged in one line. Never throws.
  static SettingsStore open(const std::filesystem::path& folder);
  // A store kept in memory only; nothing survives the process.
  static SettingsStore in_memory();

  // Takes over the database and statements of `other`.
  SettingsStore(SettingsStore&&) = default;
  // Closes the current database and takes over the one of `other`.
  SettingsStore& operator=(SettingsStore&&) = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  // Closes the database.
  ~SettingsStore() = default;

  // The integer stored under `key`; 0 when the key is absent or holds a text.
  int32_t get_int(std::string_view key) const;
  // Stores an integer under `key`, replacing whatever the key held.
  void set_int(std::string_view key, int32_t value);
  // The text stored under `key`; `fallback` when the key is absent or holds an integer.
  std::string get_text(std::string_view key, std::string_view fallback = "") const;
  // Stores a text under `key`, replacing whatever the key held.
  void set_text(std::string_view key, std::string_view value);
  // True when `key` holds a value of either kind.
  bool has_key(std::string_view key) const;
  // Every stored setting, sorted by key, for the state dump.
  std::vector<SettingEntry> entries() const;
  // False when the settings live in memory only and will not be there at the next run.
  bool persistent() const { return persistent_; }
  // The database file in use; empty when the store is in memory.
  const std::filesystem::path& file() const { return file_; }

 private:
  // How an attempt to use a database file ended.
  enum class OpenResult { kOk, kDamaged, kUnusable };

  SettingsStore() = default;

  OpenResult open_file(const std::filesystem::path& file, std::string& why);
  int prepare_statements();
  void start_in_memory();
  bool read_values_of(const std::filesystem::path& file, std::string& why);
  bool lookup(std::string_view key, std::optional<SettingValue>& value) const;
  void write(std::string_view key, SettingValue value);
  bool save(std::string_view key, const SettingValue& value, std::string& why);
  bool upsert(std::string_view key, const SettingValue& value);
  std::string where() const;
  void report_read_failure() const;

  std::filesystem::path file_;
  bool persistent_ = false;
  // Declared before the statements so that it is destroyed after them.
  SqliteConnection db_;
  // Reading steps and rewinds the cached statements, which changes no stored setting.
  mutable SqliteStatement select_;
  mutable SqliteStatement select_all_;
  SqliteStatement upsert_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  // Values whose save failed: the session still sees them, and each later successful write retries
  // them, each in a transaction of its own.
  std::map<std::string, SettingValue, std::less<>> unsaved_;
  bool save_failing_ = false;
  mutable bool read_failing_ = false;
};

}  // namespace pf::store

// Index:
//   helpers           statement reset, damage codes, value kinds, log wording
//   opening           open(), in_memory(), open_file(): checks, journal mode, schema, statements
//   reading           read_values_of (a file that cannot be written), get_int, get_text, has_key,
//                     entries, lookup
//   writing           set_int, set_text, write (with retries of unsaved values), save, upsert
#include "engine/store/settings_store.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <limits>
#include <utility>

#include "engine/store/damaged_backup.hpp"

namespace fs = std::filesystem;

namespace pf::store {

static constexpr const char* kFileName = "settings.db";

// A locked database (another copy of the game writing) is waited for briefly, not forever.
static constexpr int kBusyTimeoutMs = 100;

static constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Ends a use of a cached statement however the caller leaves, so no read transaction stays open.
struct ResetOnExit {
  SqliteStatement& statement;
  ~ResetOnExit() { statement.reset(); }
};

static bool is_damage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Only the two kinds the game writes count as values; anything else put in the file from outside
// reads like an absent key rather than a wrong number.
static std::optional<SettingValue> value_of(const SqliteStatement& statement, int column) {
  switch (statement.column_type(column)) {
    case SQLITE_INTEGER: {
      const int64_t value = statement.column_int(column);
      if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return static_cast<int32_t>(value);
    }
    case SQLITE_TEXT:
      return statement.column_text(column);
    default:
      return std::nullopt;
  }
}

// SQLite's integrity report spans lines; the log keeps each event on one.
static std::string one_line(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return text;
}

static void report_unusable(const fs::path& folder, const std::string& why) {
  spdlog::error("Settings folder {} cannot be used ({}); settings are kept in memory for this session only",
                folder.string(), why);
}

SettingsStore SettingsStore::open(const fs::path& folder) {
  SettingsStore store;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    report_unusable(folder, ec.message());
    store.start_in_memory();
    return store;
  }
  const fs::path file = folder / kFileName;
  std::string why;
  OpenResult result = store.open_file(file, why);
  if (result == OpenResult::kDamaged) {
    // Close it first: the damaged file is renamed, not copied, so nothing of it is lost.
    store = SettingsStore();
    std::string move_why;
    const std::optional<fs::path> backup = move_damaged_aside(file, move_why);
    if (!backup) {
      report_unusable(folder, "settings file " + file.string() + " is damaged (" + why +
                                  ") and could not be moved aside: " + move_why);
      store.start_in_memory();
      return store;
    }
    spdlog::warn("Settings file {} was damaged ({}); moved it to {} and started with fresh settings",
                 file.string(), why, backup->string());
    result = store.open_file(file, why);
  }
  if (result != OpenResult::kOk) {
    store = SettingsStore();
    store.start_in_memory();
    std::string read_why;
    if (result == OpenResult::kUnusable && fs::is_regular_file(file, ec) &&
        store.read_values_of(file, read_why)) {
      spdlog::error(
          "Settings file {} cannot be written ({}); its settings are read, but changes will not be kept",
          file.string(), why);
    } else {
      store.unsaved_.clear();
      report_unusable(folder, why);
    }
  }
  return store;
}

SettingsStore SettingsStore::in_memory() {
  SettingsStore store;
  store.start_in_memory();
  return store;
}

SettingsStore::OpenResult SettingsStore::open_file(const fs::path& file, std::string& why) {
  const auto failed = [&](int rc) {
    why = db_.error();
    return is_damage(rc) ? OpenResult::kDamaged : OpenResult::kUnusable;
  };
  int rc = db_.open(file.string());
  if (rc != SQLITE_OK) {
    why = "cannot open " + file.filename().string() + ": " + db_.error();
    return OpenResult::kUnusable;
  }
  sqlite3_busy_timeout(db_.handle(), kBusyTimeoutMs);

  // The file's own structure is checked before anything is written into it.
  SqliteStatement check;
  rc = check.prepare(db_.handle(), "PRAGMA quick_check");
  if (rc != SQLITE_OK) return failed(rc);
  rc = check.step();
  if (rc != SQLITE_ROW) return failed(rc);
  if (const std::string verdict = check.column_text(0); verdict != "ok") {
    why = one_line(verdict);
    return OpenResult::kDamaged;
  }
  check.reset();

  // Write-ahead log with synchronous=NORMAL: a commit is in the log (in the OS's hands) before the
  // write returns, so killing the process at any moment keeps every completed write, and the file is
  // never left half-written. Only a power cut can lose the last moments of writes; a full sync on each
  // write would cost far more than a settings click is worth on phone flash.
  rc = db_.exec("PRAGMA journal_mode=WAL");
  if (rc != SQLITE_OK) return failed(rc);
  rc = db_.exec("PRAGMA synchronous=NORMAL");
  if (rc != SQLITE_OK) return failed(rc);

  // Creating the table, and stamping the layout version, is a real write: a folder or file that
  // cannot be written is found here, at start, rather than at the first click.
  rc = db_.exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = db_.exec(kSchema);
  if (rc == SQLITE_OK) rc = db_.exec("PRAGMA user_version = 1");
  if (rc == SQLITE_OK) rc = db_.exec("COMMIT");
  if (rc != SQLITE_OK) {
    const OpenResult result = failed(rc);
    if (db_.in_transaction()) db_.exec("ROLLBACK");
    return result;
  }
  // A table of that name with other columns was not written by this game: treat it as damage.
  rc = prepare_statements();
  if (rc != SQLITE_OK) {
    why = "unexpected layout: " + db_.error();
    return OpenResult::kDamaged;
  }
  file_ = file;
  persistent_ = true;
  return OpenResult::kOk;
}

int SettingsStore::prepare_statements() {
  sqlite3* db = db_.handle();
  int rc = select_.prepare(db, "SELECT value FROM settings WHERE key = ?1");
  if (rc == SQLITE_OK) rc = select_all_.prepare(db, "SELECT key, value FROM settings ORDER BY key");
  if (rc == SQLITE_OK) {
    rc = upsert_.prepare(db,
                         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  }
  if (rc == SQLITE_OK) rc = begin_.prepare(db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = commit_.prepare(db, "COMMIT");
  if (rc == SQLITE_OK) rc = rollback_.prepare(db, "ROLLBACK");
  return rc;
}

void SettingsStore::start_in_memory() {
  file_.clear();
  persistent_ = false;
  int rc = db_.open(":memory:");
  if (rc == SQLITE_OK) rc = db_.exec(kSchema);
  if (rc == SQLITE_OK) rc = prepare_statements();
  if (rc != SQLITE_OK) {
    // Without even a memory database the unsaved values carry the session on their own.
    spdlog::error("Settings cannot use an in-memory database ({}); keeping them in a plain map", db_.error());
  }
}

// Copies the settings of a file that cannot be written into the session's in-memory database.
bool SettingsStore::read_values_of(const fs::path& file, std::string& why) {
  SqliteConnection source;
  SqliteStatement all;
  int rc = source.open_read_only(file.string());
  if (rc == SQLITE_OK) rc = all.prepare(source.handle(), "SELECT key, value FROM settings");
  if (rc != SQLITE_OK) {
    why = source.error();
    return false;
  }
  while ((rc = all.step()) == SQLITE_ROW)
    if (std::optional<SettingValue> value = value_of(all, 1)) {
      const std::string key = all.column_text(0);
      if (!upsert_.ready() || !upsert(key, *value)) unsaved_.insert_or_assign(key, std::move(*value));
    }
  if (rc != SQLITE_DONE) why = source.error();
  return rc == SQLITE_DONE;
}

int32_t SettingsStore::get_int(std::string_view key) const {
  std::optional<SettingValue> value;
  lookup(key, value);
  const int32_t* number = value ? std::get_if<int32_t>(&*value) : nullptr;
  return number != nullptr ? *number : 0;
}

void SettingsStore::set_int(std::string_view key, int32_t value) {
  write(key, value);
}

std::string SettingsStore::get_text(std::string_view key, std::string_view fallback) const {
  std::optional<SettingValue> value;
  lookup(key, value);
  std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text != nullptr ? std::move(*text) : std::string(fallback);
}

void SettingsStore::set_text(std::string_view key, std::string_view value) {
  write(key, std::string(value));
}

bool SettingsStore::has_key(std::string_view key) const {
  std::optional<SettingValue> value;
  return lookup(key, value);
}

std::vector<SettingEntry> SettingsStore::entries() const {
  std::map<std::string, SettingValue, std::less<>> all;
  if (select_all_.ready()) {
    ResetOnExit done{select_all_};
    int rc = SQLITE_ROW;
    while ((rc = select_all_.step()) == SQLITE_ROW) {
      if (std::optional<SettingValue> value = value_of(select_all_, 1)) {
        all.insert_or_assign(select_all_.column_text(0), std::move(*value));
      }
    }
    if (rc != SQLITE_DONE) report_read_failure();
  }
  for (const auto& [key, value] : unsaved_) all.insert_or_assign(key, value);
  std::vector<SettingEntry> result;
  result.reserve(all.size());
  for (auto& [key, value] : all) result.push_back(SettingEntry{key, std::move(value)});
  return result;
}

bool SettingsStore::lookup(std::string_view key, std::optional<SettingValue>& value) const {
  if (const auto it = unsaved_.find(key); it != unsaved_.end()) {
    value = it->second;
    return true;
  }
  if (!select_.ready()) return false;
  ResetOnExit done{select_};
  select_.bind(1, key);
  const int rc = select_.step();
  if (rc == SQLITE_ROW) {
    value = value_of(select_, 0);
    return value.has_value();
  }
  if (rc != SQLITE_DONE) report_read_failure();
  return false;
}

void SettingsStore::write(std::string_view key, SettingValue value) {
  std::string why;
  if (!save(key, value, why)) {
    // One line per outage, not one per click; the value stays visible for the rest of the session.
    if (!save_failing_) {
      spdlog::error(
          "Could not save setting '{}' to {} ({}); keeping it in memory and saving it at a later write", key,
          where(), why);
      save_failing_ = true;
    }
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    return;
  }
  if (const auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
  // Each value an earlier failure kept goes alone: one that still does not fit (a long text on a
  // nearly full disk) holds up no other.
  for (auto it = unsaved_.begin(); it != unsaved_.end();)
    it = save(it->first, it->second, why) ? unsaved_.erase(it) : std::next(it);
  if (save_failing_) {
    save_failing_ = false;
    if (unsaved_.empty())
      spdlog::info("Settings are being saved again to {}", where());
    else
      spdlog::warn("Settings are being saved again to {}, but {} earlier value(s) still cannot be ({})",
                   where(), unsaved_.size(), why);
  }
}

// One value in a transaction of its own, rolled back when any step fails.
bool SettingsStore::save(std::string_view key, const SettingValue& value, std::string& why) {
  if (!upsert_.ready()) {
    why = "no database";
    return false;
  }
  bool ok = begin_.step() == SQLITE_DONE;
  begin_.reset();
  ok = ok && upsert(key, value);
  if (ok) {
    ok = commit_.step() == SQLITE_DONE;
    commit_.reset();
  }
  if (!ok) {
    // Taken before rolling back, which would replace the message of the failure.
    why = db_.error();
    if (db_.in_transaction()) {
      rollback_.step();
      rollback_.reset();
    }
  }
  return ok;
}

bool SettingsStore::upsert(std::string_view key, const SettingValue& value) {
  ResetOnExit done{upsert_};
  upsert_.bind(1, key);
  if (const int32_t* number = std::get_if<int32_t>(&value)) {
    upsert_.bind(2, int64_t{*number});
  } else {
    upsert_.bind(2, std::get<std::string>(value));
  }
  return upsert_.step() == SQLITE_DONE;
}

std::string SettingsStore::where() const {
  return persistent_ ? file_.string() : std::string("the in-memory database");
}

void SettingsStore::report_read_failure() const {
  if (read_failing_) return;
  spdlog::error("Could not read settings from {} ({}); absent values read as defaults", where(), db_.error());
  read_failing_ = true;
}

}  // namespace pf::store

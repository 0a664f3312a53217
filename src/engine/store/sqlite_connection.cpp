#include "engine/store/sqlite_connection.hpp"

#include <sqlite3.h>

#include <utility>

namespace pf::store {

SqliteConnection::~SqliteConnection() {
  // close_v2 defers the close until cached statements are finalised, so member order cannot leak.
  sqlite3_close_v2(db_);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), open_error_(std::move(other.open_error_)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
    open_error_ = std::move(other.open_error_);
  }
  return *this;
}

int SqliteConnection::open(const std::string& path) {
  return open_with(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// A file name as a URI path: the characters a URI gives a meaning to are escaped.
static std::string uri_path(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789abcdef";
      out += '%';
      out += kHex[(c >> 4) & 0xf];
      out += kHex[c & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

int SqliteConnection::open_read_only(const std::string& path) {
  int rc = open_with(path, SQLITE_OPEN_READONLY);
  // Opening succeeds lazily; the first read finds out whether the write-ahead log's index can be made.
  if (rc == SQLITE_OK) rc = exec("SELECT count(*) FROM sqlite_schema");
  if (rc == SQLITE_OK) return rc;
  return open_with("file:" + uri_path(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

int SqliteConnection::open_with(const std::string& name, int flags) {
  sqlite3_close_v2(std::exchange(db_, nullptr));
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite hands back a handle even on failure; it carries the reason and must still be closed.
    open_error_ = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return rc;
  }
  db_ = db;
  open_error_.clear();
  return rc;
}

int SqliteConnection::exec(const char* sql) {
  if (db_ == nullptr) return SQLITE_MISUSE;
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

bool SqliteConnection::in_transaction() const {
  return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

std::string SqliteConnection::error() const {
  return db_ != nullptr ? sqlite3_errmsg(db_) : open_error_;
}

}  // namespace pf::store

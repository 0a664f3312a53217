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
  sqlite3_close_v2(std::exchange(db_, nullptr));
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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

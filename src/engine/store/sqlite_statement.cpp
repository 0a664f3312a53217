#include "engine/store/sqlite_statement.hpp"

#include <sqlite3.h>

#include <utility>

namespace pf::store {

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
  sqlite3_finalize(std::exchange(stmt_, nullptr));
  if (db == nullptr) return SQLITE_MISUSE;
  // PERSISTENT: these statements live as long as the store, so SQLite keeps them out of its lookaside.
  return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                            nullptr);
}

int SqliteStatement::bind(int index, std::string_view text) {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  // A null pointer would bind SQL NULL, so an empty view still gets a real (empty) text.
  const char* data = text.data() != nullptr ? text.data() : "";
  // No destructor (SQLITE_STATIC): the caller's text outlives the step, and reset() clears the binding.
  return sqlite3_bind_text64(stmt_, index, data, text.size(), nullptr, SQLITE_UTF8);
}

int SqliteStatement::bind(int index, int64_t value) {
  if (stmt_ == nullptr) return SQLITE_MISUSE;
  return sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::step() {
  return stmt_ != nullptr ? sqlite3_step(stmt_) : SQLITE_MISUSE;
}

void SqliteStatement::reset() {
  if (stmt_ == nullptr) return;
  // A statement left mid-result would hold a read transaction open and stall checkpoints.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::column_type(int column) const {
  return sqlite3_column_type(stmt_, column);
}

int64_t SqliteStatement::column_int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string SqliteStatement::column_text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace pf::store

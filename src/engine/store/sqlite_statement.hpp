#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pf::store {

// One prepared SQLite statement, kept for reuse; values only ever reach it through bindings.
class SqliteStatement {
 public:
  // A statement that is not prepared; every use of it fails with SQLITE_MISUSE.
  SqliteStatement() = default;
  // Finalises the statement.
  ~SqliteStatement();
  // Takes over the statement of `other`, which is left unprepared.
  SqliteStatement(SqliteStatement&& other) noexcept;
  // Finalises the current statement and takes over the one of `other`.
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Prepares fixed SQL text on `db` for repeated use; returns the SQLite result code.
  int prepare(sqlite3* db, std::string_view sql);
  // True once prepare() succeeded.
  bool ready() const { return stmt_ != nullptr; }
  // Binds text to parameter `index` (from 1); the text must stay alive until reset().
  int bind(int index, std::string_view text);
  // Binds an integer to parameter `index` (from 1).
  int bind(int index, int64_t value);
  // Runs one step: SQLITE_ROW with a row to read, SQLITE_DONE at the end, or an error code.
  int step();
  // Ends the current use: rewinds the statement and clears its bindings.
  void reset();
  // The SQLite type code (SQLITE_INTEGER, SQLITE_TEXT, ...) of `column` in the current row.
  int column_type(int column) const;
  // The integer in `column` of the current row.
  int64_t column_int(int column) const;
  // The text in `column` of the current row, byte for byte.
  std::string column_text(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace pf::store

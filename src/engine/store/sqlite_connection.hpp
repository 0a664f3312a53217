#pragma once

#include <string>

struct sqlite3;

namespace pf::store {

// One open SQLite database handle, closed when the object ends.
class SqliteConnection {
 public:
  // A connection that holds no database yet.
  SqliteConnection() = default;
  // Closes the database; statements still alive keep it until they are finalised.
  ~SqliteConnection();
  // Takes over the handle of `other`, which is left empty.
  SqliteConnection(SqliteConnection&& other) noexcept;
  // Closes the current database and takes over the handle of `other`.
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Opens the database file at `path` (UTF-8), creating it if missing; ":memory:" opens a private
  // in-memory database. Returns the SQLite result code; error() says why it failed.
  int open(const std::string& path);
  // Opens an existing database file only to read it. When SQLite cannot keep its shared-memory
  // index beside the file (a folder that cannot be written), the file is read as it stands.
  int open_read_only(const std::string& path);
  // Runs fixed SQL text that takes no parameters; returns the SQLite result code.
  int exec(const char* sql);
  // The raw handle, for preparing statements; null when nothing is open.
  sqlite3* handle() const { return db_; }
  // True while an explicit transaction is open on this connection.
  bool in_transaction() const;
  // The message of the most recent failure on this connection.
  std::string error() const;

 private:
  int open_with(const std::string& name, int flags);

  sqlite3* db_ = nullptr;
  std::string open_error_;
};

}  // namespace pf::store

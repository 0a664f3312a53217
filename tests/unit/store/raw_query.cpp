/*
 * Opens the file through SQLite, steps the statement once and turns the outcome into text, so a
 * statement without rows, such as CREATE TABLE, can be run too.
 */
#include "raw_query.hpp"

#include <sqlite3.h>

#include "engine/store/sqlite_connection.hpp"
#include "engine/store/sqlite_statement.hpp"

namespace pf::store::test {

std::string raw_query(const std::filesystem::path& file, const char* sql) {
  SqliteConnection db;
  if (db.open(file.string()) != SQLITE_OK) return "error: " + db.error();
  SqliteStatement statement;
  if (statement.prepare(db.handle(), sql) != SQLITE_OK) return "error: " + db.error();
  const int rc = statement.step();
  if (rc == SQLITE_ROW) return statement.column_text(0);
  return rc == SQLITE_DONE ? std::string() : "error: " + db.error();
}

}  // namespace pf::store::test

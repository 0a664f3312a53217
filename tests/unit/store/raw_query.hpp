#pragma once

#include <filesystem>
#include <string>

namespace pf::store::test {

// Opens the database file on its own connection and returns the first column of the first row of
// `sql` as text (empty when there is no row, "error: ..." when it fails): a look at the file from
// outside the store.
std::string raw_query(const std::filesystem::path& file, const char* sql);

}  // namespace pf::store::test

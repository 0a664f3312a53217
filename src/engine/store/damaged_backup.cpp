#include "engine/store/damaged_backup.hpp"

#include <array>
#include <ctime>

namespace fs = std::filesystem;

namespace pf::store {

// The journal files SQLite keeps beside a database. A write-ahead log left beside a fresh database
// would be replayed into it, so it travels with the damaged file; the shared-memory index holds no
// data of its own and is simply dropped.
static constexpr std::array<const char*, 2> kMovedCompanions = {"-wal", "-journal"};
static constexpr const char* kDroppedCompanion = "-shm";

static fs::path with_suffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

static bool is_free(const fs::path& candidate) {
  std::error_code ec;
  // symlink_status, so a dangling link still counts as taken and is never replaced.
  return fs::symlink_status(candidate, ec).type() == fs::file_type::not_found;
}

static std::string local_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
  return stamp.data();
}

// Two damaged files within the same second get -2, -3, ... so no earlier copy is ever overwritten.
static std::optional<fs::path> free_backup_name(const fs::path& file) {
  const std::string base = file.filename().string() + ".damaged-" + local_stamp();
  constexpr int kMaxAttempts = 1000;
  for (int n = 1; n <= kMaxAttempts; ++n) {
    const fs::path candidate = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    bool all_free = is_free(candidate);
    for (const char* suffix : kMovedCompanions)
      all_free = all_free && is_free(with_suffix(candidate, suffix));
    if (all_free) return candidate;
  }
  return std::nullopt;
}

std::optional<fs::path> move_damaged_aside(const fs::path& file, std::string& why) {
  const std::optional<fs::path> backup = free_backup_name(file);
  if (!backup) {
    why = "no free name for a backup copy";
    return std::nullopt;
  }
  std::error_code ec;
  fs::rename(file, *backup, ec);
  if (ec) {
    why = "cannot rename it: " + ec.message();
    return std::nullopt;
  }
  for (const char* suffix : kMovedCompanions) {
    const fs::path companion = with_suffix(file, suffix);
    if (is_free(companion)) continue;
    fs::rename(companion, with_suffix(*backup, suffix), ec);
    if (ec) {
      why = "cannot rename " + companion.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  fs::remove(with_suffix(file, kDroppedCompanion), ec);
  return backup;
}

}  // namespace pf::store

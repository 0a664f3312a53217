// The build gathers the assets the game reads at run time: every hand-written file of assets/,
// whatever folder it is in, stands in the build's asset folder as it stands in the sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "temp_dir.hpp"

namespace fs = std::filesystem;

namespace pf::test {
namespace {

TEST(AssetCopyTest, EveryFileOfEveryAssetFolderIsInTheBuild) {
  const fs::path source = fs::path(PINFALL_SOURCE_DIR) / "assets";
  const fs::path built = PINFALL_ASSET_DIR;
  std::set<std::string> folders;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep") continue;
    const fs::path relative = fs::relative(entry.path(), source);
    folders.insert(relative.begin()->string());
    ASSERT_TRUE(fs::is_regular_file(built / relative)) << relative << " is not in " << built;
    EXPECT_EQ(read_file(built / relative), read_file(entry.path())) << relative;
  }
  // The folders the game has today, so the walk above is known to have seen them.
  for (const char* f : {"scenes", "templates", "clips", "materials", "skins"})
    EXPECT_TRUE(folders.count(f)) << f;
}

}  // namespace
}  // namespace pf::test

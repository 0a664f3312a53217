// Where the data folder is: the flag, then the environment, then SDL's preference path.
#include "engine/store/data_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.hpp"
#include "log_capture.hpp"
#include "temp_dir.hpp"

namespace fs = std::filesystem;

namespace pf::store {
namespace {

using pf::test::TempDir;
using test::LogCapture;

// Where the folder should come from in a case.
enum class Source { kFlag, kEnvironment, kPreference, kFallback };

struct Case {
  const char* name;
  // The --data-dir value, when given ("" is an empty value).
  std::optional<const char*> flag;
  // PINFALL_DATA_DIR, when set.
  std::optional<const char*> environment;
  // False: SDL cannot find a preference folder (no XDG_DATA_HOME, no HOME).
  bool sdl_has_preference;
  Source expected;
};

const Case kCases[] = {
    {"flag beats the environment", "from-flag", "from-env", true, Source::kFlag},
    {"flag alone", "from-flag", std::nullopt, true, Source::kFlag},
    {"environment without a flag", std::nullopt, "from-env", true, Source::kEnvironment},
    {"an empty flag counts as none", "", "from-env", true, Source::kEnvironment},
    {"an empty environment counts as none", std::nullopt, "", true, Source::kPreference},
    {"neither: the preference path", std::nullopt, std::nullopt, true, Source::kPreference},
    {"no preference path: ./pinfall-data", std::nullopt, std::nullopt, false, Source::kFallback},
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Saves and puts back the environment variables and the working folder a case changes.
class SavedEnvironment {
 public:
  SavedEnvironment() : cwd_(fs::current_path()) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~SavedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    fs::current_path(cwd_);
  }
  SavedEnvironment(const SavedEnvironment&) = delete;
  SavedEnvironment& operator=(const SavedEnvironment&) = delete;

 private:
  static constexpr const char* kNames[] = {"PINFALL_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  fs::path cwd_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class DataFolderTest : public ::testing::TestWithParam<Case> {
 protected:
  // Declared first so that it goes last, after the working folder is put back.
  TempDir base_;
  SavedEnvironment saved_;
};

TEST_P(DataFolderTest, ChoosesAndCreatesTheFolder) {
  const Case& c = GetParam();
  const fs::path flag_folder = base_.path() / "flag";
  const fs::path env_folder = base_.path() / "env";
  const fs::path xdg = base_.path() / "xdg";
  fs::current_path(base_.path());

  std::optional<fs::path> flag;
  if (c.flag) flag = **c.flag == '\0' ? fs::path() : flag_folder;
  if (c.environment) {
    setenv("PINFALL_DATA_DIR", **c.environment == '\0' ? "" : env_folder.c_str(), 1);
  } else {
    unsetenv("PINFALL_DATA_DIR");
  }
  if (c.sdl_has_preference) {
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
  }

  LogCapture log;
  const fs::path folder = resolve_data_folder(flag);

  fs::path expected;
  switch (c.expected) {
    case Source::kFlag:
      expected = flag_folder;
      break;
    case Source::kEnvironment:
      expected = env_folder;
      break;
    case Source::kPreference:
      expected = xdg / "Pinfall" / "Pinfall";
      break;
    case Source::kFallback:
      expected = base_.path() / "pinfall-data";
      break;
  }
  EXPECT_EQ(folder, expected);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(log.lines(spdlog::level::warn).size(), c.expected == Source::kFallback ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Sources, DataFolderTest, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return test::case_name(tested.param.name); });

}  // namespace
}  // namespace pf::store

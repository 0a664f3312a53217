#pragma once
// The game's own scenes and components run in-process, headless, by a script: the menus, the
// scene flow and the lane, read back through the state dump. Each run has its own data folder,
// so a run starts as a first run unless its script stores settings.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/run_options.hpp"
#include "engine/core/type_info.hpp"
#include "temp_dir.hpp"

namespace pf::test {

class MenuRun {
 public:
  // A run as on a platform: "desktop" (a mouse) or "android" (touches that also drive the pointer).
  explicit MenuRun(std::string platform = "desktop");
  ~MenuRun();
  MenuRun(const MenuRun&) = delete;
  MenuRun& operator=(const MenuRun&) = delete;

  // Runs a script from the first scene (empty: build index 0, the main menu); gives the exit status.
  // `dump NAME` writes NAME into the run's folder.
  int run(const std::string& script, const std::string& scene = "");
  // A dump the script wrote (a discarded value when there is none).
  nlohmann::json dump(const std::string& name) const;

  RunOptions options;  // filled in before run(): headless, the platform, the data folder
  std::string errors;  // what the run wrote to std::cerr

 private:
  TypeRegistry types_;
  TempDir data_;
  TempDir files_;
  int scripts_ = 0;
};

// The entry of the object at a path in a dump, or null.
const nlohmann::json* object_at(const nlohmann::json& dump, const std::string& path);
// Whether the object is active in the hierarchy (false when missing).
bool active(const nlohmann::json& dump, const std::string& path);
// The texture its screen image shows ("" when none).
std::string image_of(const nlohmann::json& dump, const std::string& path);
// How many sounds of a clip the object played since the previous dump.
int sounds_of(const nlohmann::json& dump, const std::string& path, const std::string& clip);
// The diagnostic lines since the previous dump that are exactly this text.
int log_count(const nlohmann::json& dump, const std::string& text);
// The advert calls since the previous dump, each as "call" or "call placement" / "message OBJECT OPERATION".
std::vector<std::string> advert_calls(const nlohmann::json& dump);

}  // namespace pf::test

#pragma once
// A whole run: the data folder, the log, the stored settings, the asset folders, the engine with
// its systems and modules, the first scene, and the loop that drives frames from a platform, a
// script or the demo bowler.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/platform.hpp"
#include "engine/app/run_options.hpp"
#include "engine/app/script.hpp"
#include "engine/app/script_point.hpp"
#include "engine/core/engine.hpp"

namespace pf {

class Input;
class AssetCatalog;
namespace store {
class SettingsStore;
}

// Exit statuses of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;   // a bad command line
inline constexpr int kExitScript = 2;  // a script line that cannot be carried out
inline constexpr int kExitData = 3;    // a scene, template or asset file that cannot be used
inline constexpr int kExitNoDisplay = 4;  // no window or no suitable GL where one was asked for

class PicturePreload;

class Runtime {
 public:
  Runtime(const TypeRegistry& types, RunOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Sets everything up and loads the first scene; on failure prints why and gives the exit status.
  int start();
  // Starts decoding the pictures the first scene opens with, each on a thread of its own, for the
  // texture caches to take at its first frame: called before a window is opened, whose making is
  // most of a software renderer's start-up.
  void preload_first_scene();
  // Runs until the script ends, the window closes, the game quits or a frame limit is reached.
  int run();

  Engine& engine() { return engine_; }
  Input& input();
  store::SettingsStore& settings();
  AssetCatalog& assets();
  const RunOptions& options() const { return options_; }
  // The data folder (settings, log, the caches a window keeps between runs), known from start().
  const std::filesystem::path& data_folder() const { return data_folder_; }

  // Runs n frames of the fixed frame time (scripts, tests, the demo).
  void run_frames(long n);
  // Runs one frame of dt seconds; false once the run must end (quit, window closed, broken scene).
  bool frame(float dt);
  // The frame time a scripted or headless run uses.
  float fixed_dt() const { return fixed_dt_; }
  // Replaces the platform (the window); call before start().
  void set_platform(std::unique_ptr<Platform> platform) { platform_ = std::move(platform); }
  // Called during start(), after the engine's systems exist and before the first scene: installs
  // modules (physics, screen images and GUI, animation, audio, renderer).
  void add_installer(std::function<void(Runtime&)> f) { installers_.push_back(std::move(f)); }
  // Called after every frame (the demo bowler, per-frame screenshots).
  void add_frame_observer(std::function<void(Runtime&)> f) { observers_.push_back(std::move(f)); }
  // Why the run stopped early (a broken scene file), or empty.
  const std::string& failure() const { return failure_; }
  // Writes the state dump as JSON to a file (its folder is made when missing); gives why it could
  // not, or nothing.
  std::string write_dump(const std::filesystem::path& file);
  // Where a script's screen point is on the screen now; throws ScriptFailure when it cannot be seen.
  Vec2 screen_point(const ScriptPoint& point) const;
  // Asks the run to end after this frame with this status.
  void stop(int status) {
    stopping_ = true;
    status_ = status;
  }

 private:
  int run_script(const std::vector<ScriptCommand>& script);

  const TypeRegistry& types_;
  RunOptions options_;
  std::filesystem::path data_folder_;
  // The platform outlives the engine: the renderer's GL objects go while the window's context is current.
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<PicturePreload> preload_;  // until start() hands it to the engine
  Engine engine_;
  float fixed_dt_ = 1.0f / 60.0f;
  long frames_run_ = 0;
  bool stopping_ = false;
  int status_ = kExitOk;
  std::string failure_;
  std::vector<std::function<void(Runtime&)>> observers_;
  std::vector<std::function<void(Runtime&)>> installers_;
};

}  // namespace pf

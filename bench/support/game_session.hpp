#pragma once
// The real game, headless, in this process: the lane scene "GamePlay" with every engine module,
// played by the demo bowler through the real input path, one frame at a time, as `pinfall
// --headless --demo` runs it.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/runtime.hpp"
#include "engine/core/object_ref.hpp"
#include "engine/core/type_info.hpp"
#include "tools/demo_bowler.hpp"

namespace pf::bench {

class GameSession {
 public:
  // A one-player run over `games` games (0: play on), its settings and log in data_dir.
  GameSession(const std::filesystem::path& data_dir, int games);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Sets the run up and loads the lane; false (after printing why) when it cannot.
  bool start();
  // One frame of the fixed frame time, demo bowler included; false once the run has ended.
  bool frame() { return runtime_->frame(runtime_->fixed_dt()); }
  // Seconds of one frame.
  float frame_dt() const { return runtime_->fixed_dt(); }

  // True when some pin moved since the previous call (the pins are flying).
  bool pins_moving();
  // The current scene's serial (a new one after a load), 0 for none.
  uint64_t scene_serial() const;

  Runtime& runtime() { return *runtime_; }
  const DemoBowler& bowler() const { return *bowler_; }

 private:
  struct PinPlace {
    ObjectRef pin;
    Vec3 position;
  };
  TypeRegistry types_;
  std::unique_ptr<DemoBowler> bowler_;
  std::unique_ptr<Runtime> runtime_;
  std::vector<PinPlace> last_;
  // The scene's pins, gathered again when its serial or structure epoch moves (tags are given
  // only as objects are built).
  std::vector<ObjectRef> pins_;
  uint64_t pins_scene_ = 0, pins_epoch_ = 0;
};

}  // namespace pf::bench

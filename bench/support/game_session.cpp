#include "support/game_session.hpp"

#include "engine/core/class_value.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "game_types.hpp"
#include "state/class_values.hpp"

namespace pf::bench {

// A pin has moved when it went further than this since the previous frame (scene units; a pin is
// 5.7 tall and a standing one trembles far less).
constexpr float kMovedUnits = 0.01f;

GameSession::GameSession(const std::filesystem::path& data_dir, int games) {
  register_game_types(types_);
  RunOptions options;
  options.headless = true;
  options.demo = true;
  options.games = games;
  options.scene = "GamePlay";
  options.data_dir = data_dir;
  options.log_level = "warn";
  state::set_socre::play_status = state::Status::Single_player;
  DemoBowler::Options demo;
  demo.games = games;
  demo.print = false;
  bowler_ = std::make_unique<DemoBowler>(demo);
  runtime_ = std::make_unique<Runtime>(types_, options);
  runtime_->add_frame_observer([this](Runtime& rt) { bowler_->after_frame(rt); });
}

GameSession::~GameSession() {
  runtime_.reset();
  // Class-wide values live for the process; the next session starts from their values at load.
  ClassValueBase::reset_all();
}

bool GameSession::start() {
  return runtime_->start() == kExitOk;
}

uint64_t GameSession::scene_serial() const {
  const Scene* scene = runtime_->engine().scene();
  return scene ? scene->serial() : 0;
}

bool GameSession::pins_moving() {
  const Scene* scene = runtime_->engine().scene();
  if (!scene) return false;
  if (pins_scene_ != scene->serial() || pins_epoch_ != scene->structure_epoch()) {
    pins_.clear();
    scene->visit([this](Object& o) {
      if (o.tag() == "Pin") pins_.push_back(o.ref());
      return false;
    });
    pins_scene_ = scene->serial();
    pins_epoch_ = scene->structure_epoch();
  }
  bool moving = false;
  std::vector<PinPlace> now;
  now.reserve(pins_.size());
  for (size_t i = 0; i < pins_.size(); ++i) {
    const Object* o = pins_[i].get();
    if (!o) continue;
    const Vec3 p = o->position();
    now.push_back({pins_[i], p});
    // Most frames the list is the one before, pin for pin; after a new rack it is looked up.
    const PinPlace* before = i < last_.size() && last_[i].pin == pins_[i] ? &last_[i] : nullptr;
    if (!before)
      for (const PinPlace& b : last_)
        if (b.pin == pins_[i]) before = &b;
    if (before && glm::length(p - before->position) > kMovedUnits) moving = true;
  }
  last_ = std::move(now);
  return moving;
}

}  // namespace pf::bench

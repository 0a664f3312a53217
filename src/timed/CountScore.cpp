#include "timed/CountScore.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "state/class_values.hpp"
#include "state/settings.hpp"

namespace pf {

// Where a fresh ball is put after a basket, world units.
static constexpr Vec3 kFreshBallAt{0.1837782f, 9.303549f, 14.86812f};
static constexpr int32_t kBasketPoints = 3;

void CountScore::describe(Describer<CountScore>& d) {
  d.field("scoreSound", &CountScore::scoreSound).field("comboSound", &CountScore::comboSound);
  d.op("Score_sound", &CountScore::Score_sound).op("Combo_sound", &CountScore::Combo_sound);
}

void CountScore::on_trigger_enter(Component& collider) {
  if (collider.object().tag() != "basketball_1") return;
  ObjectRef ball = find("bowlingBall");
  state::TimeController::curScore = state::TimeController::curScore + kBasketPoints;
  Score_sound();
  Object* old_ball = ball.get();
  if (!old_ball) return;
  // The copy is made while the ball is whole: marking it for destruction marks its collider too.
  Object* fresh = engine().copy_object(*old_ball, kFreshBallAt, Quat(1, 0, 0, 0));
  scene().destroy(*old_ball);
  if (fresh) fresh->set_name("bowlingBall");
}

void CountScore::play_once(const SoundRef& clip) {
  if (!state::sound_on(*this) || clip.empty()) return;
  if (auto* source = object().get_component<AudioSource>()) source->play_one_shot(clip);
}

void CountScore::Score_sound() { play_once(scoreSound); }
void CountScore::Combo_sound() { play_once(comboSound); }

}  // namespace pf

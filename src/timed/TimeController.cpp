/*
 * Runs a timed stage as a countdown held in state::TimeController, values which the scoring, the
 * overlay and the display share. Creation resets them, start sets gameRunning, and on_update works
 * only while that flag is true. At time-out the score picks the overlay's screen and the overlay
 * object is activated; its screen pass clears gameRunning, which freezes the clock until the
 * overlay closes.
 */
#include "timed/TimeController.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/text_form.hpp"
#include "engine/input/input.hpp"
#include "state/class_values.hpp"
#include "state/settings.hpp"

namespace pf {

namespace tc = state::TimeController;

// Where the basket turns, world x.
static constexpr float kBasketRightEnd = 3.6f;
static constexpr float kBasketLeftEnd = -2.2f;
// Seconds of a stage before the basket starts to move.
static constexpr float kBasketDelay = 8.0f;
// The combo window: stage seconds, and the points that make a combo within it.
static constexpr float kComboWindow = 6.0f;
static constexpr int32_t kComboPoints = 5;

void TimeController::describe(Describer<TimeController>& d) {
  d.field("clockSound", &TimeController::clockSound)
      .field("looseSound", &TimeController::looseSound)
      .field("passSound", &TimeController::passSound)
      .field("gameover_guiwindow", &TimeController::gameover_guiwindow)
      .field("basketObject", &TimeController::basketObject)
      .field("isRight", &TimeController::isRight)
      .field("tempTime", &TimeController::tempTime)
      .field("clockSoundTime", &TimeController::clockSoundTime);
  // The overlay's sound button sends "Bg_MusicPlay" by this name after switching the setting, so
  // the spellings must match.
  d.op("Bg_MusicPlay", &TimeController::Bg_MusicPlay)
      .op("clockSoundPlay", &TimeController::clockSoundPlay)
      .op("passSoundPlay", &TimeController::passSoundPlay)
      .op("looseSoundPlay", &TimeController::looseSoundPlay)
      .op("resetBasket", &TimeController::resetBasket)
      .op("MissionComplete", &TimeController::MissionComplete);
}

void TimeController::on_create() {
  tc::gameTime = 60.0f;
  // Equal to gameTime, so the first combo window opens with the stage.
  tc::curtime = 60.0f;
  tc::curStage = 1;
  tc::curScore = 0;
  tc::lastScore = 0;
}

void TimeController::on_start() {
  tc::gameRunning = true;
  Bg_MusicPlay();
}

void TimeController::Bg_MusicPlay() {
  auto* source = object().get_component<AudioSource>();
  if (!source) return;
  if (state::sound_on(*this))
    source->play();
  else
    source->stop();
}

void TimeController::play_once(const SoundRef& clip) {
  if (!state::sound_on(*this) || clip.empty()) return;
  if (auto* source = object().get_component<AudioSource>()) source->play_one_shot(clip);
}

void TimeController::clockSoundPlay() { play_once(clockSound); }
void TimeController::passSoundPlay() { play_once(passSound); }
void TimeController::looseSoundPlay() { play_once(looseSound); }
void TimeController::resetBasket() { tempTime = 0; }

void TimeController::MissionComplete() {
  if (tc::gameRunning) tc::gameRunning = false;
}

int32_t TimeController::targetScore(int32_t stage) { return stage > 0 ? 30 * stage : 0; }

bool TimeController::isCombo(Engine& engine) {
  auto say = [&](const std::string& line) { engine.log().write(engine.time().frame, line); };
  const float d = tc::curtime - tc::gameTime;
  say("is duration:" + text_of(d));
  // The clock runs down, so elapsed time is the old reading minus the new: 42 - 39.5 gives 2.5. A
  // new stage that sets the clock higher makes this negative, which also opens a fresh window.
  if (d <= 0.0f || d >= kComboWindow) {
    tc::curtime = tc::gameTime.get();
    tc::lastScore = tc::curScore.get();
    return false;
  }
  say("is curScore:" + text_of(tc::curScore.get()) + " lastScore:" + text_of(tc::lastScore.get()));
  // Strictly more than 5: one basket of 3 is not enough, two make 6 and are. A true result leaves
  // the window open where it was.
  const bool result = tc::curScore - tc::lastScore > kComboPoints;
  say("is result:" + text_of(result));
  return result;
}

void TimeController::on_update() {
  // This also makes the back key do nothing while the overlay holds play.
  if (!tc::gameRunning) return;
  const float dt = engine().time().delta;
  tc::gameTime = tc::gameTime - dt;
  tempTime += dt;

  if (tempTime > kBasketDelay && tc::curStage >= 2) move_basket(dt);

  if (tc::gameTime <= 10.0f) {
    // Truncation gives one tick per whole second: 9.98 becomes 9 and ticks, 9.5 is still 9 and
    // stays silent. A final frame slightly below zero still gives 0, so it adds no tick.
    const auto whole = static_cast<int32_t>(std::trunc(tc::gameTime.get()));
    if (whole != clockSoundTime) {
      clockSoundPlay();
      clockSoundTime = whole;
    }
  }

  if (tc::gameTime <= 0.0f) time_out();

  const Input& input = engine().systems().get<Input>();
  if (engine().platform_code() == static_cast<int>(PlatformCode::Android) && input.key_up(kBackKey)) {
    state::GUI_GamePlay::whichShowMenu = 1;
    send_message("AdvertisementManager", "showAdmobAd");
    if (Object* window = gameover_guiwindow.get()) window->set_active(true);
  }
}

// Right to 3.6, turning there and heading left in the same frame; left to -2.2, turning there
// without a step. Each check reads the basket's place afresh; y and z never change.
void TimeController::move_basket(float dt) {
  Object* basket = basketObject.get();
  if (!basket) return;
  // The speed is the stage number in units per second: at stage 2 the 5.8 units between the ends
  // take about 2.9 seconds.
  const float step = static_cast<float>(tc::curStage.get()) * dt;
  if (basket->position().x >= kBasketRightEnd || !isRight)
    isRight = false;
  else
    basket->set_position(basket->position() + Vec3(step, 0, 0));
  if (basket->position().x <= kBasketLeftEnd || isRight)
    isRight = true;
  else
    basket->set_position(basket->position() - Vec3(step, 0, 0));
}

void TimeController::time_out() {
  // Without this the next stage would inherit tempTime and its basket would move at once.
  resetBasket();
  // Points carry over between stages, so stage 2 needs 60 in total, and exactly 60 passes.
  if (tc::curScore < targetScore(tc::curStage)) {
    looseSoundPlay();
    state::GUI_GamePlay::whichShowMenu = 2;
  } else {
    passSoundPlay();
    state::GUI_GamePlay::whichShowMenu = 4;
  }
  if (Object* window = gameover_guiwindow.get()) window->set_active(true);
}

}  // namespace pf

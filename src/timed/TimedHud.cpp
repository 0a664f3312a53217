/*
 * Copies the shared clock, score and stage into the labels each frame. While the overlay is active
 * it hides the bar and leaves the texts as they were.
 */
#include "timed/TimedHud.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.hpp"
#include "state/class_values.hpp"
#include "timed/TimeController.hpp"

namespace pf {

namespace tc = state::TimeController;

void TimedHud::describe(Describer<TimedHud>& d) {
  d.field("overlay", &TimedHud::overlay)
      .field("bar", &TimedHud::bar)
      .field("timeLabel", &TimedHud::timeLabel)
      .field("scoreLabel", &TimedHud::scoreLabel)
      .field("stageLabel", &TimedHud::stageLabel)
      .field("timeColor", &TimedHud::timeColor)
      .field("hurryColor", &TimedHud::hurryColor);
}

void TimedHud::on_update() {
  const Object* window = overlay.get();
  // An unset overlay counts as closed, so the bar stays visible.
  const bool shown = !(window && window->active_in_hierarchy());
  Object* strip = bar.get();
  if (strip && strip->active_self() != shown) strip->set_active(shown);
  if (!shown) return;
  const float left = std::max(0.0f, tc::gameTime.get());
  // Rounded up, so 0.2 still shows 1 and 0 appears only when time is out. The colour tests the
  // unrounded time, and so changes just as the label reaches 10.
  const int seconds = static_cast<int>(std::ceil(left));
  if (ScreenLabel* l = timeLabel.get()) {
    l->set_text(std::to_string(seconds));
    l->color = left <= 10.0f ? hurryColor : timeColor;
  }
  if (ScreenLabel* l = scoreLabel.get()) l->set_text("SCORE " + std::to_string(tc::curScore.get()));
  if (ScreenLabel* l = stageLabel.get())
    l->set_text("STAGE " + std::to_string(tc::curStage.get()) + " \xC2\xB7 TARGET " +
                std::to_string(TimeController::targetScore(tc::curStage)));
}

}  // namespace pf

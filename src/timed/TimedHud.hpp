#pragma once
// The timed mode's heads-up display across the top of play: the time left (red in the last ten
// seconds), the score, the stage and its target. Hidden while the overlay is open.

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/gui/screen_label.hpp"

namespace pf {

class TimedHud : public Component {
 public:
  static void describe(Describer<TimedHud>& d);

  ObjectRef overlay;                  // the overlay object: while it is active the display hides
  ObjectRef bar;                      // what is shown and hidden (a child of this object)
  ComponentRef<ScreenLabel> timeLabel;   // whole seconds left
  ComponentRef<ScreenLabel> scoreLabel;  // "SCORE 12"
  ComponentRef<ScreenLabel> stageLabel;  // "STAGE 2 · TARGET 60"
  Vec4 timeColor{1, 1, 1, 1};         // the time's colour
  Vec4 hurryColor{1, 0.25f, 0.2f, 1};  // ... in the last ten seconds

  // Shows or hides the bar and writes its texts.
  void on_update() override;
};

}  // namespace pf

// The overlay screens as the player reads them: their texts, exact spaces included, their
// buttons, where everything goes, and which skin a screen height gets.
#include <gtest/gtest.h>

#include "engine/core/class_value.hpp"
#include "timed/GUI_GamePlay.hpp"
#include "timed/overlay_layout.hpp"
#include "timed/overlay_screen.hpp"

namespace pf::timed {
namespace {

using A = OverlayAction;

TEST(OverlayScreens, EachScreenShowsItsTextsAndButtons) {
  struct Case {
    int32_t which, stage, score;
    std::string title, score_row, target_row;
    std::vector<OverlayButton> buttons;
    bool name_field, sound_button;
  };
  // The pause screen shows no score although 33 is passed in. The start screen names its own
  // stage's target, 1 x 30, while the completed screen names the next one's: after stage 2 that is
  // 3 x 30 = 90.
  const Case table[] = {
      {1, 2, 33, "Pause", "", "",
       {{1, "resume", A::Resume}, {2, "retry", A::RetryFromPause}, {3, "mainmenu", A::MenuFromPause}}, false, true},
      {2, 3, 45, "Game Over", "Score      45", "", {{2, "retry", A::RetryAfterGame}, {3, "mainmenu", A::MenuAfterGame}},
       true, false},
      {3, 1, 0, "Stage : 1", "", "Target           30", {{2, "resume", A::Resume}}, false, false},
      {4, 2, 63, "Stage : 2\nComplete ", "Score           63", "Next Target     90", {{2, "resume", A::NextStage}},
       false, false},
  };
  for (const Case& c : table) {
    SCOPED_TRACE("screen " + std::to_string(c.which));
    // A new view for each case, so that nothing set by an earlier screen can satisfy the checks.
    OverlayScreenView v;
    ASSERT_TRUE(overlay_screen(c.which, c.stage, c.score, v));
    EXPECT_EQ(v.title, c.title);
    EXPECT_EQ(v.score_row, c.score_row);
    EXPECT_EQ(v.target_row, c.target_row);
    EXPECT_EQ(v.buttons, c.buttons);
    EXPECT_EQ(v.name_field, c.name_field);
    EXPECT_EQ(v.sound_button, c.sound_button);
  }
  // The numbers just outside 1 to 4, and a negative one, give no screen.
  for (const int32_t none : {0, 5, -1}) {
    OverlayScreenView v;
    EXPECT_FALSE(overlay_screen(none, 1, 0, v)) << none;
  }
}

TEST(OverlayScreens, LayoutFollowsTheScreen) {
  const OverlayLayout tall = overlay_layout(720, 1280);
  EXPECT_EQ(tall.background, (Rect{0, 0, 720, 1280}));
  // The title starts at 1280 / 8 + 10 = 170 and is a tenth of the height, 128. The rows below
  // follow without gaps: 170 + 128 = 298, then 298 + 128 = 426.
  EXPECT_EQ(tall.title, (Rect{10, 170, 672, 128}));
  EXPECT_EQ(tall.score_row, (Rect{0, 298, 720, 128}));
  EXPECT_EQ(tall.target_row, (Rect{0, 426, 720, 128}));
  // A square 20 narrower than the screen, centred in the height: (1280 - 700) / 2 = 290.
  EXPECT_EQ(tall.panel, (Rect{10, 290, 700, 700}));
  // Button heights and steps come from the width, not the height: 720 / 5 = 144, so the tops are
  // at 144, 288 and 432.
  EXPECT_EQ(tall.buttons[0], (Rect{95, 144, 480, 144}));
  EXPECT_EQ(tall.buttons[1], (Rect{95, 288, 480, 144}));
  EXPECT_EQ(tall.buttons[2], (Rect{95, 432, 480, 144}));
  EXPECT_EQ(tall.name_field, (Rect{100, 154, 480, 128}));
  EXPECT_EQ(tall.sound_button, (Rect{85, 576, 90, 90}));

  // Integer quotients are truncated term by term: 699 / 8 is 87, 699 / 10 is 69.
  const OverlayLayout odd = overlay_layout(361, 699);
  // The top is 87 + 10 = 97 and the height 69; rounding instead of truncating would give 70 for
  // the height.
  EXPECT_EQ(odd.title, (Rect{10, 97, 337, 69}));
  EXPECT_EQ(odd.buttons[1].y, 144.0f);                 // (2 x 361) / 5
  EXPECT_FLOAT_EQ(odd.buttons[1].width, 361 / 1.5f);  // a float quotient
  EXPECT_EQ(odd.sound_button, (Rect{40, 288, 45, 45}));

  // Wider than high: the panel group starts above the top edge; nothing is clamped.
  const OverlayLayout wide = overlay_layout(1280, 720);
  // (720 - 1260) / 2 = -270.
  EXPECT_EQ(wide.panel, (Rect{10, -270, 1260, 1260}));
}

TEST(OverlayScreens, TheBigSkinFrom700PixelsUp) {
  // Class values outlive a single test, so they are put back first; otherwise the check of the
  // default player name could depend on which test ran before.
  ClassValueBase::reset_all();
  GUI_GamePlay overlay;
  overlay.mainSkin.name = "big";
  overlay.mainSkinSmall.name = "small";
  // 699 and 700 pin the limit from both sides: a height of exactly 700 already gets the big skin.
  EXPECT_EQ(overlay.skin_for(699).name, "small");
  EXPECT_EQ(overlay.skin_for(700).name, "big");
  EXPECT_EQ(overlay.skin_for(1280).name, "big");
  EXPECT_EQ(overlay.skin_for(640).name, "small");
  EXPECT_EQ(overlay.playerName, "Player");
}

}  // namespace
}  // namespace pf::timed

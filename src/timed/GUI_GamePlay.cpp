#include "timed/GUI_GamePlay.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/screen_placement.hpp"
#include "state/class_values.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"
#include "timed/high_score_table.hpp"
#include "timed/highScores.hpp"
#include "timed/overlay_layout.hpp"

namespace pf {

namespace tc = state::TimeController;
using timed::OverlayAction;

// The scene a retry starts again: the timed game itself (build index 1 is the bowling lane).
static constexpr const char* kTimedScene = "Basket";
static constexpr int kMainMenuIndex = 0;
static constexpr int kNameLength = 10;

void GUI_GamePlay::describe(Describer<GUI_GamePlay>& d) {
  d.field("bgTexture", &GUI_GamePlay::bgTexture)
      .field("mainSkin", &GUI_GamePlay::mainSkin)
      .field("mainSkinSmall", &GUI_GamePlay::mainSkinSmall)
      .field("playerName", &GUI_GamePlay::playerName)
      .field("buttonSound", &GUI_GamePlay::buttonSound);
  d.op("btn_Sound", &GUI_GamePlay::btn_Sound).op("ResumeGame", &GUI_GamePlay::ResumeGame);
}

void GUI_GamePlay::on_start() { state::GUI_GamePlay::whichShowMenu = 3; }

void GUI_GamePlay::btn_Sound() {
  if (!state::sound_on(*this)) return;
  if (AudioSource* source = buttonSound.get()) source->play();
  log("btn_Sound ");
}

void GUI_GamePlay::ResumeGame() {
  object().set_active(false);
  state::GUI_GamePlay::whichShowMenu = 0;
  tc::gameRunning = true;
}

int32_t GUI_GamePlay::AllowedTime(int32_t curStage) {
  if (curStage <= 0) return 0;
  static constexpr int32_t kFirstStages[] = {60, 50, 40, 30};
  return curStage <= 4 ? kFirstStages[curStage - 1] : 20;
}

void GUI_GamePlay::submitScore(const std::string& name, int32_t playerScore) {
  auto& store = state::settings(*this);
  const std::string table = store.get_text(state::keys::score, "");
  store.set_text(state::keys::score, timed::submit_high_score(table, highScores::Clean(name), playerScore,
                                                              [this](const std::string& line) { log(line); }));
}

const SkinRef& GUI_GamePlay::skin_for(int screen_height) const {
  return screen_height > 699 ? mainSkin : mainSkinSmall;
}

void GUI_GamePlay::on_gui() {
  tc::gameRunning = false;
  const int W = engine().screen_width();
  const int H = engine().screen_height();
  gui::set_skin(gui::load_skin(skin_for(H)));
  timed::OverlayScreenView screen_view;
  if (!timed::overlay_screen(state::GUI_GamePlay::whichShowMenu, tc::curStage, tc::curScore, screen_view))
    return;

  // The backdrop covers the screen; the rest is laid out in the layout box (the portrait column of
  // a wide screen, the band across a tall one, all of a 9:16 one), as the screen images are, and
  // the big skin's text is scaled with it, from its own size on a 720 x 1280 screen.
  gui::draw_texture(timed::overlay_layout(W, H).background, bgTexture);
  const Vec2 screen(static_cast<float>(W), static_cast<float>(H));
  const LayoutBox area = layout_box(screen);
  if (&skin_for(H) == &mainSkin) gui::set_text_scale(reference_scale(screen));
  gui::begin_group(Rect{area.left, area.top, area.width, area.height});
  const timed::OverlayLayout layout =
      timed::overlay_layout(static_cast<int>(area.width), static_cast<int>(area.height));
  // The rows' centred text keeps a margin to the box's edges, drawn smaller where the skin's size
  // would still run past them.
  const float margin = area.width / 24;
  const auto row = [margin](Rect r, const std::string& text) {
    gui::fitted_label(Rect{r.x + margin, r.y, std::max(0.0f, r.width - 2 * margin), r.height}, text);
  };
  row(layout.title, screen_view.title);
  if (!screen_view.score_row.empty()) row(layout.score_row, screen_view.score_row);
  if (!screen_view.target_row.empty()) row(layout.target_row, screen_view.target_row);
  gui::begin_group(layout.panel);
  if (screen_view.name_field) {
    gui::text_field(layout.name_field, playerName, kNameLength);
    log("playerName " + playerName);
  }
  for (const timed::OverlayButton& b : screen_view.buttons)
    if (gui::button(layout.buttons[b.place - 1], "", b.style)) perform(b.action);
  if (screen_view.sound_button) sound_button(layout.sound_button);
  gui::end_group();
  gui::end_group();
}

void GUI_GamePlay::sound_button(const Rect& r) {
  auto& store = state::settings(*this);
  if (store.get_int(state::keys::sound) == 1) {
    if (gui::button(r, "", "soundOn")) {
      store.set_int(state::keys::sound, 0);
      send_message("Main Camera", "Bg_MusicPlay");
    }
  } else if (gui::button(r, "", "soundOff")) {
    store.set_int(state::keys::sound, 1);
    send_message("Main Camera", "Bg_MusicPlay");
    btn_Sound();
  }
}

void GUI_GamePlay::perform(OverlayAction action) {
  btn_Sound();
  switch (action) {
    case OverlayAction::Resume:
      ResumeGame();
      break;
    case OverlayAction::RetryFromPause:
      ResumeGame();
      send_message("StartApp", "Start_sTartaps");
      engine().load_scene(kTimedScene);
      break;
    case OverlayAction::MenuFromPause:
      ResumeGame();
      engine().load_scene(kMainMenuIndex);
      break;
    case OverlayAction::RetryAfterGame:
    case OverlayAction::MenuAfterGame:
      submitScore(playerName, tc::curScore);
      // Leaving a finished game lets play run again, as the pause screen's buttons do: the throw
      // on the lane waits for the same flag.
      ResumeGame();
      if (action == OverlayAction::RetryAfterGame)
        engine().load_scene(kTimedScene);
      else
        engine().load_scene(kMainMenuIndex);
      break;
    case OverlayAction::NextStage:
      tc::curStage = tc::curStage + 1;
      tc::gameTime = static_cast<float>(AllowedTime(tc::curStage));
      ResumeGame();
      break;
  }
}

}  // namespace pf

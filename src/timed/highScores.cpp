#include "timed/highScores.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/screen_placement.hpp"
#include "engine/input/input.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"
#include "timed/high_score_table.hpp"

namespace pf {

void highScores::describe(Describer<highScores>& d) {
  d.field("highScoresString", &highScores::highScoresString)
      .field("skin1", &highScores::skin1)
      .field("scrollPosition", &highScores::scrollPosition)
      .field("namesSpace", &highScores::namesSpace)
      .field("scoreSpace", &highScores::scoreSpace)
      .field("list_box", &highScores::list_box);
}

std::string highScores::Clean(std::string_view text) {
  std::string s(text);
  std::erase(s, '/');
  std::erase(s, '|');
  return s;
}

void highScores::on_start() {
  auto& store = state::settings(*this);
  highScoresString = store.get_text(state::keys::score, "");
  if (highScoresString.empty()) {
    highScoresString = timed::default_high_scores();
    store.set_text(state::keys::score, highScoresString);
  }
  log(highScoresString);
}

void highScores::on_gui() {
  const Vec2 screen(static_cast<float>(engine().screen_width()), static_cast<float>(engine().screen_height()));
  gui::set_skin(gui::load_skin(skin1));
  gui::box(Rect{0, 0, screen.x, screen.y});
  // The table keeps to the layout box: the portrait column of a wide screen, the band across a tall
  // one, all of a 9:16 one.
  const LayoutBox area = layout_box(screen);
  const auto w = static_cast<float>(static_cast<int>(area.width));
  const int H = static_cast<int>(area.height);
  const auto h = static_cast<float>(H);
  // Rows and their text grow and shrink with the screen, as the menu's panel around them does.
  const float scale = reference_scale(screen);
  // The scroll view reaches far below the list (to the layout's foot); the picture behind the list
  // bounds it, so the view and its drag area stop where the list is seen to end.
  const ScreenImage* box = list_box.get();
  const Rect bounds = box ? box->screen_rect() : Rect{area.left, area.top, area.width, area.height};
  gui::begin_group(bounds);
  gui::set_text_scale(scale);
  const Vec2 from_bounds = Vec2(area.left, area.top) - bounds.min();
  gui::begin_scroll_view(
      Rect{from_bounds.x + w / 5.5f, from_bounds.y + static_cast<float>(H / 6), w / 1.5f, h / 1.2f},
      scrollPosition, Rect{0, 0, 0, h / 1.5f});
  log("high " + std::to_string(timed::high_score_lines(highScoresString)));
  for (const timed::HighScoreRow& row : timed::high_score_rows(highScoresString)) {
    gui::set_label_text_color(row.color);
    const timed::HighScoreRowRects at = timed::high_score_row_rects(w, scale, namesSpace, scoreSpace, row.line);
    gui::label(at.name, row.name);
    gui::label(at.score, row.score);
  }
  gui::end_scroll_view();
  gui::set_text_scale(1.0f);
  gui::end_group();
  const Input& input = engine().systems().get<Input>();
  if (engine().platform_code() == static_cast<int>(PlatformCode::Android) && input.key_up(kBackKey))
    object().set_active(false);
}

}  // namespace pf

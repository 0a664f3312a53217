#include "timed/highScores.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/gui/gui.hpp"
#include "engine/input/input.hpp"
#include "state/keys.hpp"
#include "state/settings.hpp"
#include "timed/high_score_table.hpp"

namespace pf {

static constexpr float kRowHeight = 40;

void highScores::describe(Describer<highScores>& d) {
  d.field("highScoresString", &highScores::highScoresString)
      .field("skin1", &highScores::skin1)
      .field("scrollPosition", &highScores::scrollPosition)
      .field("namesSpace", &highScores::namesSpace)
      .field("scoreSpace", &highScores::scoreSpace);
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
  const int W = engine().screen_width();
  const int H = engine().screen_height();
  const auto w = static_cast<float>(W), h = static_cast<float>(H);
  gui::set_skin(gui::load_skin(skin1));
  gui::box(Rect{0, 0, w, h});
  gui::begin_scroll_view(Rect{w / 5.5f, static_cast<float>(H / 6), w / 1.5f, h / 1.2f}, scrollPosition,
                         Rect{0, 0, 0, h / 1.5f});
  log("high " + std::to_string(timed::high_score_lines(highScoresString)));
  for (const timed::HighScoreRow& row : timed::high_score_rows(highScoresString)) {
    gui::set_label_text_color(row.color);
    const float y = kRowHeight * static_cast<float>(row.line);
    gui::label(Rect{namesSpace, y, static_cast<float>(W / 2), kRowHeight}, row.name);
    gui::label(Rect{scoreSpace + static_cast<float>(W / 2), y, w, kRowHeight}, row.score);
  }
  gui::end_scroll_view();
  const Input& input = engine().systems().get<Input>();
  if (engine().platform_code() == static_cast<int>(PlatformCode::Android) && input.key_up(kBackKey))
    object().set_active(false);
}

}  // namespace pf

#pragma once
// The timed mode's high-score table as stored under "score": ten lines "name|score", best first,
// separated by line feeds. A submission puts a new entry above the first one whose score is not
// greater and lets the last one fall off.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/gui/rect.hpp"

namespace pf::timed {

// Ten "Player|0" lines joined by line feeds, none after the last.
const std::string& default_high_scores();

// The pieces of a text cut at every `separator`, empty pieces kept.
std::vector<std::string> split_keeping_empty(std::string_view text, char separator);

// A score field as a number: optional spaces and sign, then decimal digits that fit 32 bits;
// anything else counts as 0.
int32_t score_of(std::string_view field);

// The table after entering `name` (already cleaned) with `score` into `table` (the default when
// empty). Every line of the result ends with a line feed. `log` receives the diagnostic lines.
std::string submit_high_score(std::string_view table, const std::string& name, int32_t score,
                              const std::function<void(const std::string&)>& log);

// The pieces of a text cut at every `separator`, empty pieces dropped.
std::vector<std::string> split_dropping_empty(std::string_view text, char separator);

// One row of the high-score panel.
struct HighScoreRow {
  int line = 0;       // from 0: the row's place (see high_score_row_rects)
  std::string name;   // "1 . Player"
  std::string score;  // "0"
  Vec4 color{1.0f};   // red, green and cyan for the first three lines, else white
};

// The panel's rows for a table: its non-empty lines in order; a line without two non-empty fields
// keeps its place but has no row.
std::vector<HighScoreRow> high_score_rows(std::string_view table);
// The number of non-empty lines of a table.
size_t high_score_lines(std::string_view table);

// Where a row's name and score go in the panel's scroll view, for a layout `column_width` pixels
// wide drawn at `scale` (screen pixels per pixel of a 1280-high screen): rows 40 high, the names
// `names_space` in, the scores `score_space` right of the middle, all scaled; on a 720 x 1280
// screen exactly those pixels.
struct HighScoreRowRects {
  Rect name, score;
};
HighScoreRowRects high_score_row_rects(float column_width, float scale, float names_space, float score_space,
                                       int line);

}  // namespace pf::timed

// The high-score table: submissions into the stored text, the names they keep, and the rows the
// panel shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timed/highScores.hpp"
#include "timed/high_score_table.hpp"

namespace pf::timed {
namespace {

// Ten lines "P<i>|<score>", each followed by a line feed when `trailing`.
std::string table_of(const std::vector<int>& scores, bool trailing = false) {
  // The last line gets its line feed only when trailing is set: {50, 45} gives "P0|50\nP1|45", or
  // the same with "\n" at the end.
  std::string t;
  for (size_t i = 0; i < scores.size(); ++i)
    t += "P" + std::to_string(i) + "|" + std::to_string(scores[i]) + (trailing || i + 1 < scores.size() ? "\n" : "");
  return t;
}

// The typed name is cleaned before it is submitted, because a bar in it would read as the
// separator between name and score. Log lines are dropped when no vector is given.
std::string submit(const std::string& table, const std::string& typed, int score, std::vector<std::string>* log = nullptr) {
  return submit_high_score(table, highScores::Clean(typed), score, [&](const std::string& line) {
    if (log) log->push_back(line);
  });
}

// Here the last line ends with a line feed too, unlike in the default table. Nine of these lines
// are what stays below a new entry at the top, once the tenth old line has dropped off.
std::string player_lines(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += "Player|0\n";
  return t;
}

TEST(HighScoreTable, TheDefaultIsTenPlayersWithNothing) {
  EXPECT_EQ(default_high_scores(),
            "Player|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0\nPlayer|0");
  // Ten times the 8 characters of "Player|0" plus 9 line feeds between them make 89, so a stray
  // feed at the end would show.
  EXPECT_EQ(default_high_scores().size(), 89u);
}

// A tie puts the newer entry first, and the table does not grow: with 45 submitted, Ann lands
// above P1|45 and P9|5 falls off the end. A score below all ten is not added.
TEST(HighScoreTable, SubmissionsLandAboveTheFirstScoreNotGreater) {
  const std::vector<int> falling{50, 45, 40, 35, 30, 25, 20, 15, 10, 5};
  struct Case {
    const char* what;
    std::string before, name;
    int score;
    std::string after;
  };
  // In the unreadable-score case "x4" counts as 0, so 20 goes above B and C|30 drops out, while
  // B's text is kept as it was written. In the case without a bar, the damaged line is not copied
  // to the result.
  const Case table[] = {
      {"nothing stored: the default table", "", "Ann", 12, "Ann|12\n" + player_lines(9)},
      {"0 into the default leads it", default_high_scores(), "Ann", 0, "Ann|0\n" + player_lines(9)},
      {"45 goes above the older 45", table_of(falling), "Ann", 45,
       "P0|50\nAnn|45\nP1|45\nP2|40\nP3|35\nP4|30\nP5|25\nP6|20\nP7|15\nP8|10\n"},
      {"below all ten: only the line feed changes", table_of(falling), "Ann", 4, table_of(falling, true)},
      {"a written table ends with a line feed", table_of(falling, true), "Ann", 60,
       "Ann|60\nP0|50\nP1|45\nP2|40\nP3|35\nP4|30\nP5|25\nP6|20\nP7|15\nP8|10\n"},
      {"bars and slashes leave the name", default_high_scores(), "A|n/n", 7, "Ann|7\n" + player_lines(9)},
      {"a name of bars alone is empty", default_high_scores(), "|/|", 7, "|7\n" + player_lines(9)},
      {"an empty name", default_high_scores(), "", 7, "|7\n" + player_lines(9)},
      {"a score that does not read counts 0 for its line", "A|50\nB|x4\nC|30\n", "Ann", 20, "A|50\nAnn|20\nB|x4\n"},
      {"a line without a bar is skipped", "A|50\nbroken\nC|30\n", "Ann", 40, "A|50\nAnn|40\n"},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(submit(c.before, c.name, c.score), c.after);
  }
}

TEST(HighScoreTable, SubmissionLogsThePiecesAndEachEntry) {
  std::vector<std::string> log;
  submit("A|50\nB|40\n", "Ann", 45, &log);
  // Splitting "A|50\nB|40\n" at line feeds gives 3 pieces, the last one empty. The count includes
  // that empty piece, but only the two real entries get a line, and the new entry gets none.
  EXPECT_EQ(log, (std::vector<std::string>{"gameplay 3", "A 50", "B 40"}));
}

TEST(HighScoreTable, ScoreFieldsThatAreNotNumbersCountZero) {
  // Blanks around a number are accepted, but the rest of the field must be a whole number: "4x"
  // gives 0, not 4. 99999999999 is beyond the 32-bit maximum of 2147483647 and gives 0 instead of
  // a wrapped value.
  const std::pair<const char*, int32_t> table[] = {{"42", 42},   {" 42 ", 42}, {"-3", -3}, {"+7", 7}, {"", 0},
                                                   {"4x", 0},     {"x", 0},     {"99999999999", 0}, {"1.5", 0}};
  for (const auto& [field, value] : table) EXPECT_EQ(score_of(field), value) << "\"" << field << "\"";
}

TEST(HighScorePanel, TenRowsNumberedWithTheTopThreeInColour) {
  const std::vector<HighScoreRow> rows = high_score_rows(default_high_scores());
  ASSERT_EQ(rows.size(), 10u);
  const Vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].line, i);
    EXPECT_EQ(rows[i].name, std::to_string(i + 1) + " . Player");
    EXPECT_EQ(rows[i].score, "0");
    EXPECT_EQ(rows[i].color, i < 3 ? colours[i] : Vec4(1));
  }
}

TEST(HighScorePanel, ALineWithoutTwoFieldsKeepsItsPlaceBlank) {
  // The empty name and the damaged line leave rows 2 and 3 blank; row 4 stays in its place.
  const std::vector<HighScoreRow> rows = high_score_rows("Ann|30\n|20\nbroken\nBob|10\n\n");
  // Must stop the test on a mismatch, since the checks below index both rows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "1 . Ann");
  EXPECT_EQ(rows[1].line, 3);
  EXPECT_EQ(rows[1].name, "4 . Bob");
  EXPECT_EQ(rows[1].score, "10");
  EXPECT_EQ(rows[1].color, Vec4(1));
  // The count takes in the blank and damaged lines but not the empty pieces after Bob's line, so
  // the height covers 4 places though only 2 rows are drawn.
  EXPECT_EQ(high_score_lines("Ann|30\n|20\nbroken\nBob|10\n\n"), 4u);
}

// Rows 40 pixels high on a 720 x 1280 screen, names 10 in, scores 20 right of the middle; a
// smaller screen shrinks them all, so ten rows fit the panel drawn around them at its size.
TEST(HighScorePanel, RowsScaleWithTheScreen) {
  struct Case {
    float width, scale;
    int line;
    Rect name, score;
  };
  const Case cases[] = {
      {720, 1.0f, 0, {10, 0, 360, 40}, {380, 0, 720, 40}},
      {720, 1.0f, 9, {10, 360, 360, 40}, {380, 360, 720, 40}},
      {360, 0.5f, 9, {5, 180, 180, 20}, {190, 180, 360, 20}},
      {405, 0.5625f, 2, {5.625f, 45, 202, 22.5f}, {213.25f, 45, 405, 22.5f}},  // a 1280 x 720 window's column
      {1080, 1.875f, 1, {18.75f, 75, 540, 75}, {577.5f, 75, 1080, 75}},
  };
  for (const Case& c : cases) {
    const HighScoreRowRects r = high_score_row_rects(c.width, c.scale, 10, 20, c.line);
    EXPECT_EQ(r.name, c.name) << c.width << " wide, line " << c.line;
    EXPECT_EQ(r.score, c.score) << c.width << " wide, line " << c.line;
  }
}

// Neighbouring marks such as "//|" all go, and the other characters keep their order.
TEST(HighScorePanel, CleanRemovesSlashesAndBars) {
  EXPECT_EQ(highScores::Clean("a/b|c//|d"), "abcd");
  EXPECT_EQ(highScores::Clean("Ann"), "Ann");
}

}  // namespace
}  // namespace pf::timed

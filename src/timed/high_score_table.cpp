/*
 * Parses, edits and lays out the high-score text, which stays one string between calls. Both the
 * panel functions and the submission cut it into lines and then into fields, but the panel drops
 * empty pieces while the submission keeps them.
 */
#include "timed/high_score_table.hpp"

#include <charconv>

namespace pf::timed {

// Built on the first call and kept for the whole run, so views into it stay valid.
const std::string& default_high_scores() {
  static const std::string table = [] {
    std::string t = "Player|0";
    for (int i = 1; i < 10; ++i) t.append("\nPlayer|0");
    return t;
  }();
  return table;
}

// Gives one piece more than there are separators: "a||b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> split_keeping_empty(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    pieces.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return pieces;
    from = at + 1;
  }
}

std::vector<std::string> split_dropping_empty(std::string_view text, char separator) {
  std::vector<std::string> pieces = split_keeping_empty(text, separator);
  std::erase_if(pieces, [](const std::string& p) { return p.empty(); });
  return pieces;
}

size_t high_score_lines(std::string_view table) { return split_dropping_empty(table, '\n').size(); }

HighScoreRowRects high_score_row_rects(float column_width, float scale, float names_space, float score_space,
                                       int line) {
  constexpr float kRowHeight = 40;
  const float h = kRowHeight * scale, y = h * static_cast<float>(line);
  // The middle as a whole pixel, as the table always placed it.
  const float middle = static_cast<float>(static_cast<int>(column_width) / 2);
  return {Rect{names_space * scale, y, middle, h}, Rect{score_space * scale + middle, y, column_width, h}};
}

std::vector<HighScoreRow> high_score_rows(std::string_view table) {
  static const Vec4 kPlaces[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}};
  const std::vector<std::string> lines = split_dropping_empty(table, '\n');
  std::vector<HighScoreRow> rows;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> fields = split_dropping_empty(lines[i], '|');
    // The index still advances, so "A|5", "bad", "B|3" shows "1 . A" and "3 . B".
    if (fields.size() < 2) continue;
    rows.push_back({static_cast<int>(i), std::to_string(i + 1) + " . " + fields[0], fields[1],
                    i < 3 ? kPlaces[i] : Vec4(1.0f)});
  }
  return rows;
}

int32_t score_of(std::string_view field) {
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!field.empty() && is_space(field.front())) field.remove_prefix(1);
  while (!field.empty() && is_space(field.back())) field.remove_suffix(1);
  // from_chars takes a minus sign but no plus.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  int32_t v = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), v);
  // The end check turns a partly read field such as "12a" into 0.
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) return 0;
  return v;
}

std::string submit_high_score(std::string_view table, const std::string& name, int32_t score,
                              const std::function<void(const std::string&)>& log) {
  const std::vector<std::string> pieces = split_keeping_empty(table.empty() ? default_high_scores() : table, '\n');
  log("gameplay " + std::to_string(pieces.size()));
  bool pending = true;
  std::string out;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const std::vector<std::string> fields = split_keeping_empty(pieces[k], '|');
    if (fields.size() < 2) continue;
    log(fields[0] + " " + fields[1]);
    const int32_t v = score_of(fields[1]);
    // With 50, 30, 10 and a score of 30, the result is 50, the new 30, the old 30; the 10 falls
    // off. A score below every entry leaves the entries as they were.
    if (pending && v <= score) {
      out += name + "|" + std::to_string(score) + "\n";
      pending = false;
    } else if (pending) {
      out += pieces[k] + "\n";
    } else {
      // The new entry is in: every later entry moves down one line.
      out += pieces[k - 1] + "\n";
    }
  }
  return out;
}

}  // namespace pf::timed

#include "engine/app/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace pf {

static std::vector<std::string> split_words(const std::string& line, int number) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += line[i++];
        }
      }
      if (!closed) throw ScriptError(number, "a quoted word is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

static bool is_number(const std::string& s) {
  double d;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  return ec == std::errc() && end == s.data() + s.size();
}

static bool is_integer(const std::string& s) {
  long long v;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

// A whole number that fits an int (a touch ID).
static bool is_int(const std::string& s) {
  int v;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

// "X,Y,Z" with three numbers.
static bool is_world_point(const std::string& s) {
  const auto a = s.find(','), b = s.find(',', a + 1);
  return is_number(s.substr(0, a)) && is_number(s.substr(a + 1, b - a - 1)) && is_number(s.substr(b + 1));
}

// A screen point takes one word (@NAME, @X,Y,Z) or two (X Y); returns how many.
static size_t point_words(const std::vector<std::string>& w, size_t at, int line) {
  if (at >= w.size()) throw ScriptError(line, "a screen point is missing (X Y, @NAME or @X,Y,Z)");
  if (w[at].starts_with("@")) {
    if (w[at].size() < 2) throw ScriptError(line, "\"@\" needs an object name or X,Y,Z");
    // Two commas make a world position (as the run reads it), so all three parts must be numbers.
    if (std::count(w[at].begin(), w[at].end(), ',') == 2 && !is_world_point(w[at].substr(1)))
      throw ScriptError(line, "a world position is @X,Y,Z with three numbers");
    return 1;
  }
  if (at + 1 >= w.size() || !is_number(w[at]) || !is_number(w[at + 1]))
    throw ScriptError(line, "a screen point is X Y in pixels, @NAME or @X,Y,Z");
  return 2;
}

static void check(const ScriptCommand& c) {
  const auto& w = c.words;
  const int line = c.line;
  const std::string& cmd = w[0];
  auto need = [&](size_t n, const char* form) {
    if (w.size() != n) throw ScriptError(line, std::string("expected: ") + form);
  };
  if (cmd == "wait") {
    need(2, "wait SECONDS");
    if (!is_number(w[1]) || !(std::stod(w[1]) >= 0) || !std::isfinite(std::stod(w[1])))
      throw ScriptError(line, "wait needs seconds >= 0");
  } else if (cmd == "frames") {
    need(2, "frames N");
    if (!is_integer(w[1]) || std::stoll(w[1]) < 0) throw ScriptError(line, "frames needs a whole number >= 0");
  } else if (cmd == "pointer") {
    if (w.size() < 2 || (w[1] != "down" && w[1] != "move" && w[1] != "up"))
      throw ScriptError(line, "expected: pointer down|move|up POINT");
    if (2 + point_words(w, 2, line) != w.size()) throw ScriptError(line, "too many words after the point");
  } else if (cmd == "touch") {
    if (w.size() < 3 || (w[1] != "begin" && w[1] != "move" && w[1] != "end" && w[1] != "cancel"))
      throw ScriptError(line, "expected: touch begin|move|end|cancel ID POINT");
    if (!is_int(w[2])) throw ScriptError(line, "a touch ID is a whole number (32 bits)");
    if (3 + point_words(w, 3, line) != w.size()) throw ScriptError(line, "too many words after the point");
  } else if (cmd == "key") {
    need(3, "key down|up NAME");
    if (w[1] != "down" && w[1] != "up") throw ScriptError(line, "expected: key down|up NAME");
  } else if (cmd == "text") {
    need(2, "text \"STRING\"");
  } else if (cmd == "message") {
    need(3, "message OBJECT OPERATION");
  } else if (cmd == "move") {
    need(5, "move OBJECT X Y Z");
    for (size_t i = 2; i < 5; ++i)
      if (!is_number(w[i])) throw ScriptError(line, "move needs three numbers");
  } else if (cmd == "load") {
    need(2, "load SCENE");
  } else if (cmd == "set") {
    if (w.size() != 4 || (w[1] != "int" && w[1] != "text" && w[1] != "class"))
      throw ScriptError(line, "expected: set int KEY VALUE, set text KEY \"VALUE\" or set class NAME VALUE");
    if (w[1] == "int" && (!is_integer(w[3]) || std::stoll(w[3]) < INT32_MIN || std::stoll(w[3]) > INT32_MAX))
      throw ScriptError(line, "set int needs a 32-bit whole number");
  } else if (cmd == "dump") {
    need(2, "dump FILE");
  } else if (cmd == "screenshot") {
    if (w.size() != 2 && w.size() != 3) throw ScriptError(line, "expected: screenshot FILE [FACTOR]");
    if (w.size() == 3 && (!is_integer(w[2]) || std::stoll(w[2]) < 1 || std::stoll(w[2]) > 8))
      throw ScriptError(line, "a screenshot's size factor is a whole number from 1 to 8");
  } else if (cmd == "quit") {
    need(1, "quit");
  } else {
    throw ScriptError(line, "unknown command \"" + cmd + "\"");
  }
}

std::vector<ScriptCommand> parse_script(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScriptCommand c{number, split_words(line, number)};
    if (c.words.empty()) continue;
    check(c);
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<ScriptCommand> read_script(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(0, "cannot read the script " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return parse_script(ss.str());
}

}  // namespace pf

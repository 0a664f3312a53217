/*
 * Reads a command's words in order through a shared position that word() moves forward. choice,
 * number and integer build on word(), while point first looks at a word without taking it.
 * Mismatches go through fail, which throws a ScriptError with the command's line. Command readers
 * call end last, to refuse words left over.
 */
#include "engine/app/script_words.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/app/script.hpp"

namespace pf {

// Screen and world coordinates beyond this are surely a mistake, and would only upset the camera
// and the physics.
static constexpr double kMaxCoordinate = 1e6;

bool read_script_number(std::string_view word, double& out) {
  double d = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), d);
  // The whole word must be used up: "12px" stops at the p and is refused. On failure out is left
  // untouched.
  if (ec != std::errc() || end != word.data() + word.size()) return false;
  // from_chars takes "nan" and "inf"; a subnormal number has lost precision on the way in.
  if (!std::isfinite(d) || std::fpclassify(d) == FP_SUBNORMAL) return false;
  out = d;
  return true;
}

ScriptWords::ScriptWords(const std::vector<std::string>& words, int line, std::string_view form)
    : words_(words), line_(line), form_(form) {}

void ScriptWords::fail(const std::string& what) const {
  throw ScriptError(line_, what);
}

const std::string& ScriptWords::word() {
  if (!more()) fail("expected: " + std::string(form_));
  return words_[at_++];
}

const std::string& ScriptWords::choice(std::initializer_list<std::string_view> choices) {
  const std::string& w = word();
  if (std::find(choices.begin(), choices.end(), w) == choices.end()) fail("expected: " + std::string(form_));
  return w;
}

double ScriptWords::number(double lo, double hi, std::string_view expects) {
  const std::string& w = word();
  double d = 0;
  // Both limits are themselves allowed.
  if (!read_script_number(w, d) || d < lo || d > hi) fail(std::string(expects) + ", not \"" + w + "\"");
  return d;
}

int64_t ScriptWords::integer(int64_t lo, int64_t hi, std::string_view expects) {
  const std::string& w = word();
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // "3.5" reads as 3 and stops at the point, so the end test refuses it.
  if (ec != std::errc() || end != w.data() + w.size() || v < lo || v > hi)
    fail(std::string(expects) + ", not \"" + w + "\"");
  return v;
}

ScriptPoint ScriptWords::point() {
  if (!more()) fail("a screen point is missing (X Y, @NAME or @X,Y,Z)");
  ScriptPoint p;
  // Only looked at here, because a leading @ decides whether the point takes one word or two.
  const std::string& first = words_[at_];
  if (!first.starts_with("@")) {
    p.pixels.x = static_cast<float>(
        number(-kMaxCoordinate, kMaxCoordinate, "a screen point is X Y in pixels, @NAME or @X,Y,Z"));
    if (!more()) fail("a screen point is X Y in pixels, @NAME or @X,Y,Z");
    p.pixels.y = static_cast<float>(
        number(-kMaxCoordinate, kMaxCoordinate, "a screen point is X Y in pixels, @NAME or @X,Y,Z"));
    // The position is now past both words, so the one before it is Y.
    p.text = first + " " + words_[at_ - 1];
    return p;
  }
  ++at_;
  p.text = first;
  const std::string_view target = std::string_view(first).substr(1);
  if (target.empty()) fail("\"@\" needs an object name or X,Y,Z");
  // Two commas make a world position, so all three parts must be numbers.
  if (std::count(target.begin(), target.end(), ',') != 2) {
    p.kind = ScriptPoint::Kind::Object;
    p.object = std::string(target);
    return p;
  }
  p.kind = ScriptPoint::Kind::World;
  size_t from = 0;
  for (int i = 0; i < 3; ++i) {
    // The last part has no comma after it and runs to the end. For "1,2,3" the parts start at 0, 2
    // and 4 and end at 1, 3 and 5. An empty part, as in "1,,3", is not a number and fails.
    const size_t comma = i < 2 ? target.find(',', from) : target.size();
    double d = 0;
    if (!read_script_number(target.substr(from, comma - from), d) || std::abs(d) > kMaxCoordinate)
      fail("a world position is @X,Y,Z with three numbers, not \"" + first + "\"");
    p.world[i] = static_cast<float>(d);
    from = comma + 1;
  }
  return p;
}

void ScriptWords::end() const {
  if (more()) fail("expected: " + std::string(form_));
}

}  // namespace pf

#pragma once
// Reads a script command's words one by one against its grammar, so every command checks its
// words the same way: one reader for numbers (finite, normal, within the command's range), for
// screen points and for choices; an error names what the command expected.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/script_point.hpp"

namespace pf {

class ScriptWords {
 public:
  // The words after the command's name; `form` is its grammar for messages ("wait SECONDS").
  ScriptWords(const std::vector<std::string>& words, int line, std::string_view form);

  // The next word, whatever it holds.
  const std::string& word();
  // The next word when it is one of `choices`.
  const std::string& choice(std::initializer_list<std::string_view> choices);
  // A number from lo to hi; NaN, infinities, numbers too small to hold exactly (subnormal) and
  // words that are not wholly a number are refused with `expects` ("wait needs seconds from 0 to 3600").
  double number(double lo, double hi, std::string_view expects);
  // A whole number from lo to hi (decimal digits with an optional minus sign).
  int64_t integer(int64_t lo, int64_t hi, std::string_view expects);
  // X Y (two words), @NAME or @X,Y,Z.
  ScriptPoint point();
  // True while words are left.
  bool more() const { return at_ < words_.size(); }
  // Refuses words left over.
  void end() const;

  // An error on this line: "line N: what".
  [[noreturn]] void fail(const std::string& what) const;

 private:
  const std::vector<std::string>& words_;
  size_t at_ = 1;
  int line_;
  std::string_view form_;
};

// A number wholly written in `word` that is finite and not subnormal; false otherwise.
bool read_script_number(std::string_view word, double& out);

}  // namespace pf

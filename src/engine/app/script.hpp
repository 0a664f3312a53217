#pragma once
// Scripts: one command a line, `#` starts a comment, a word with spaces is double-quoted.
// Parsing reads and checks every line's words before the run starts, once: each command becomes
// the step it will carry out. A bad line is an error naming it.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pf {

class Runtime;

// A script line that cannot be parsed.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// A well-formed command that cannot be carried out when it is reached (the run names its line).
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptCommand {
  int line = 0;                       // 1-based line in the file
  std::vector<std::string> words;     // the command and its arguments, quotes removed
  std::function<void(Runtime&)> run;  // carries it out; throws ScriptFailure
};

// Splits a script's text into commands and reads each by its command's grammar; throws ScriptError.
std::vector<ScriptCommand> parse_script(const std::string& text);
// Reads and parses a script file; throws ScriptError (line 0 when the file cannot be read).
std::vector<ScriptCommand> read_script(const std::filesystem::path& file);

}  // namespace pf

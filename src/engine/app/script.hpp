#pragma once
// Scripts: one command a line, `#` starts a comment, a word with spaces is double-quoted.
// Parsing checks every line's words before the run starts; a bad line is an error naming it.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace pf {

// A script line that cannot be parsed or carried out.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct ScriptCommand {
  int line = 0;                    // 1-based line in the file
  std::vector<std::string> words;  // the command and its arguments, quotes removed
};

// Splits a script's text into commands and checks each command's form; throws ScriptError.
std::vector<ScriptCommand> parse_script(const std::string& text);
// Reads and parses a script file; throws ScriptError (line 0 when the file cannot be read).
std::vector<ScriptCommand> read_script(const std::filesystem::path& file);

}  // namespace pf

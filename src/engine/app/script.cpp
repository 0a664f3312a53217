/*
 * Turns script text into steps that are ready to run. read_script loads the whole file and hands
 * its text to parse_script, which cuts each line into words and has read_script_command make a
 * step of them. No step is run here, so a mistake on the last line stops the script before its
 * first command.
 */
#include "engine/app/script.hpp"

#include <fstream>
#include <sstream>

#include "engine/app/script_commands.hpp"

namespace pf {

namespace fs = std::filesystem;

static std::vector<std::string> split_words(const std::string& line, int number) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Seen only where a word would start: a#b stays one word.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // Other backslashes are kept as they are, so "a\b" keeps its backslash but "a\n" ends in a
        // line break.
        if (line[i] == '\\' && (next == '"' || next == '\\' || next == 'n' || next == 't')) {
          word += next == 'n' ? '\n' : next == 't' ? '\t' : next;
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
    // A quoted word may be empty, and "" still counts as an argument.
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<ScriptCommand> parse_script(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScriptCommand c{number, split_words(line, number), {}};
    if (c.words.empty()) continue;
    c.run = read_script_command(c.words, number);
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<ScriptCommand> read_script(const std::filesystem::path& file) {
  std::error_code ec;
  // On some systems a folder opens like a file and fails only when read.
  if (fs::is_directory(file, ec))
    throw ScriptError(0, "the script " + file.string() + " is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(0, "cannot read the script " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return parse_script(ss.str());
}

}  // namespace pf

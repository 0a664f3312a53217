#pragma once
// The table of script commands: each command's grammar, the check of its words and what it does,
// written once.

#include <string>
#include <vector>

#include "engine/app/script.hpp"

namespace pf {

// The most frames one `wait` or `frames` command runs (two days of 1/60 s).
inline constexpr long kMaxScriptFrames = 10000000;

// Reads a command's words by its grammar and gives the step that carries it out; throws ScriptError
// naming `line` for an unknown command or words that do not fit.
std::function<void(Runtime&)> read_script_command(const std::vector<std::string>& words, int line);

}  // namespace pf

/*
 * Runs scripts through the real program and reads back what it wrote. run() prepares a script for
 * run_program(), which waits for the program and keeps its standard error; dump() and output()
 * then read from the file folder. Successive runs on one object share both folders.
 */
#include "lane_run.hpp"

#include <sstream>

namespace fs = std::filesystem;

namespace pf::test {

LaneRun::LaneRun(std::string scene) : scene_(std::move(scene)) {}

ProgramExit LaneRun::run(const std::string& script) {
  std::string text;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    // "dump " is five characters, so "dump d.json" keeps "d.json" and gains the folder in front.
    if (line.starts_with("dump ")) line = "dump " + (files_.path() / line.substr(5)).string();
    text += line + "\n";
  }
  const fs::path file = files_.write("script" + std::to_string(++scripts_) + ".txt", text);
  std::vector<std::string> args{"--scene", scene_, "--script", file.string()};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  return run_program(args, std::chrono::minutes(2));
}

ProgramExit LaneRun::run_program(const std::vector<std::string>& args, std::chrono::seconds limit) {
  std::vector<std::string> all{"--headless", "--data-dir", data_.path().string()};
  all.insert(all.end(), args.begin(), args.end());
  ProgramRun program(all, files_.path());
  const ProgramExit e = program.wait(limit);
  errors = program.errors();
  return e;
}

LaneDump LaneRun::dump(const std::string& name) const {
  // The false turns off parse exceptions, so broken text yields a discarded value and ok() is
  // false.
  return LaneDump(nlohmann::json::parse(read_file(files_.path() / name), nullptr, false));
}

std::string LaneRun::output() const {
  return read_file(files_.path() / "stdout.txt");
}

}  // namespace pf::test

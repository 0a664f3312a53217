/*
 * Rewrites a test's script so its dumps land in a private folder, runs it through a headless
 * Runtime, and reads the dumped JSON back for queries. Call run() before dump(), since dump() only
 * parses what a script has left on disk. The free query functions treat a dump that is no JSON
 * object as empty, so a check on a missing dump fails instead of throwing.
 */
#include "menu_run.hpp"

#include <iostream>
#include <sstream>

#include "engine/app/runtime.hpp"
#include "engine/core/class_value.hpp"
#include "game_types.hpp"

namespace pf::test {

MenuRun::MenuRun(std::string platform) {
  register_game_types(types_);
  options.headless = true;
  options.platform = std::move(platform);
  options.data_dir = data_.path();
  options.log_level = "warn";
}

// Class values are reset here, not between run() calls, so two runs on one MenuRun share them.
MenuRun::~MenuRun() { ClassValueBase::reset_all(); }

int MenuRun::run(const std::string& script, const std::string& scene) {
  std::string text;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    // "dump open.json" gets the folder's path put before "open.json", where dump() looks for it.
    if (line.starts_with("dump ")) line = "dump " + (files_.path() / line.substr(5)).string();
    text += line + "\n";
  }
  options.script = files_.write("script" + std::to_string(++scripts_) + ".txt", text);
  options.scene = scene;
  Runtime runtime(types_, options);
  runtime.add_installer(install_game_systems);
  std::ostringstream captured;
  // Must be undone before captured is destroyed, or std::cerr would keep a dangling buffer.
  std::streambuf* was = std::cerr.rdbuf(captured.rdbuf());
  int status = runtime.start();
  if (status == kExitOk) status = runtime.run();
  std::cerr.rdbuf(was);
  errors = captured.str();
  return status;
}

nlohmann::json MenuRun::dump(const std::string& name) const {
  // The false turns parse exceptions off: bad text gives a discarded value, for which is_object()
  // is false.
  return nlohmann::json::parse(read_file(files_.path() / name), nullptr, false);
}

// The result points into the dump, so it is valid only while that dump lives.
const nlohmann::json* object_at(const nlohmann::json& dump, const std::string& path) {
  if (!dump.is_object() || !dump.contains("objects")) return nullptr;
  for (const auto& o : dump["objects"])
    if (o.value("path", "") == path) return &o;
  return nullptr;
}

bool active(const nlohmann::json& dump, const std::string& path) {
  const auto* o = object_at(dump, path);
  return o && o->value("active", false);
}

std::string image_of(const nlohmann::json& dump, const std::string& path) {
  const auto* o = object_at(dump, path);
  return o && o->contains("image") && (*o)["image"].is_string() ? (*o)["image"].get<std::string>() : "";
}

int sounds_of(const nlohmann::json& dump, const std::string& path, const std::string& clip) {
  int n = 0;
  if (dump.is_object() && dump.contains("sounds"))
    for (const auto& s : dump["sounds"]) n += s.value("object", "") == path && s.value("clip", "") == clip;
  return n;
}

int log_count(const nlohmann::json& dump, const std::string& text) {
  int n = 0;
  if (dump.is_object() && dump.contains("log"))
    for (const auto& l : dump["log"]) n += l.value("text", "") == text;
  return n;
}

std::vector<std::string> advert_calls(const nlohmann::json& dump) {
  std::vector<std::string> out;
  if (!dump.is_object() || !dump.contains("adverts")) return out;
  for (const auto& a : dump["adverts"]) {
    std::string call = a.value("call", "");
    // Empty fields are left out: "show" with an empty placement stays "show", which callers
    // compare exactly.
    for (const char* key : {"placement", "object", "operation"})
      if (a.contains(key) && a[key].is_string() && !a[key].get<std::string>().empty())
        call += " " + a[key].get<std::string>();
    out.push_back(call);
  }
  return out;
}

}  // namespace pf::test

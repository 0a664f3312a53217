/*
 * Answers questions about one parsed state dump, giving a fixed value for an absent object or
 * entry so that the caller's own expectation reports the gap. Queries by path go through object(),
 * a linear search, while the list and count queries walk their own arrays. A dump that did not
 * parse answers like one that lacks the requested entry.
 */
#include "lane_dump.hpp"

#include <limits>

namespace pf::test {

using nlohmann::json;

LaneDump::LaneDump(json dump) : dump_(std::move(dump)) {}

// The result points into dump_, so it must not outlive this LaneDump. If a path occurs twice, the
// first entry wins.
const json* LaneDump::object(const std::string& path) const {
  if (!ok() || !dump_.contains("objects")) return nullptr;
  for (const auto& o : dump_["objects"])
    if (o.value("path", "") == path) return &o;
  return nullptr;
}

std::string LaneDump::label(const std::string& path) const {
  const json* o = object(path);
  if (!o || !o->contains("label") || !(*o)["label"].is_string()) return "(missing)";
  return (*o)["label"].get<std::string>();
}

// A box without a label reads "(missing)", which keeps it distinct from a box that is present but
// blank.
std::array<std::string, 3> LaneDump::frame(int f) const {
  const std::string n = std::to_string(f);
  return {label("UI/Scorecard/ball1_" + n), label("UI/Scorecard/ball2_" + n),
          label("UI/Scorecard/total_" + n)};
}

bool LaneDump::active(const std::string& path) const {
  const json* o = object(path);
  return o && o->value("active", false);
}

Vec3 LaneDump::position(const std::string& path) const {
  const json* o = object(path);
  // NaN fails every ordered comparison, so a check such as EXPECT_GT on an absent object fails
  // instead of passing on an invented place.
  if (!o || !(*o)["position"].is_array()) return Vec3(std::numeric_limits<float>::quiet_NaN());
  const json& p = (*o)["position"];
  return Vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
}

int LaneDump::count_named(const std::string& prefix) const {
  int n = 0;
  if (ok() && dump_.contains("objects"))
    for (const auto& o : dump_["objects"]) n += o.value("name", "").starts_with(prefix) ? 1 : 0;
  return n;
}

std::vector<std::string> LaneDump::log_lines(const std::string& prefix) const {
  std::vector<std::string> out;
  if (ok() && dump_.contains("log"))
    for (const auto& l : dump_["log"]) {
      const std::string text = l.value("text", "");
      if (text.starts_with(prefix)) out.push_back(text);
    }
  return out;
}

std::vector<std::string> LaneDump::sounds() const {
  std::vector<std::string> out;
  // A sound without a clip name still adds an empty string, so the size stays the number of
  // entries.
  if (ok() && dump_.contains("sounds"))
    for (const auto& s : dump_["sounds"]) out.push_back(s.value("clip", ""));
  return out;
}

json LaneDump::field(const std::string& path, const std::string& type, const std::string& name) const {
  const json* o = object(path);
  if (!o || !o->contains("components")) return nullptr;
  // The search ends at the first component of the type even when it lacks the field. A field that
  // holds null looks the same as an absent one.
  for (const auto& c : (*o)["components"])
    if (c.value("type", "") == type) return c.contains("fields") ? c["fields"].value(name, json()) : json();
  return nullptr;
}

json LaneDump::image(const std::string& path) const {
  const json* o = object(path);
  return o && o->contains("image") ? (*o)["image"] : json();
}

json LaneDump::setting(const std::string& key) const {
  // The key is checked first because operator[] on a const json must not be given a missing key.
  if (!ok() || !dump_.contains("settings") || !dump_["settings"].contains(key)) return nullptr;
  return dump_["settings"][key];
}

float LaneDump::time_scale() const {
  // -1 cannot be confused with a frozen game at 0 or normal play at 1.
  return ok() ? dump_.value("time_scale", -1.0f) : -1.0f;
}

json LaneDump::class_value(const std::string& name) const {
  if (!ok() || !dump_.contains("class_values") || !dump_["class_values"].contains(name)) return nullptr;
  return dump_["class_values"][name];
}

std::vector<std::string> LaneDump::loads() const {
  std::vector<std::string> out;
  if (ok() && dump_.contains("loads"))
    for (const auto& l : dump_["loads"]) out.push_back(l.get<std::string>());
  return out;
}

std::vector<std::string> LaneDump::gui_presses() const {
  std::vector<std::string> out;
  if (ok() && dump_.contains("gui") && dump_["gui"].contains("buttons"))
    for (const auto& b : dump_["gui"]["buttons"]) out.push_back(b.value("text", ""));
  return out;
}

}  // namespace pf::test

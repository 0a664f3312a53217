/*
 * Turns template uses in a parsed JSON file into plain objects, in place, before the object
 * builder gets the list. expand_repeated_objects takes the templates out of the file and hands
 * them to an Expander, which walks the lists depth first. For a use it fills the template's texts
 * from a table of values for each copy, shifts the objects, then expands the result again so that
 * uses inside a template are resolved too. A stack of open templates stops endless recursion and a
 * running total bounds growth; both cover a single file.
 */
#include "engine/data/repeated_objects.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_error.hpp"
#include "engine/data/data_file.hpp"
#include "engine/data/object_builder.hpp"

namespace pf {

using nlohmann::json;

namespace {

constexpr int kMaxCount = 1000;      // copies of one use
// A limit on each use does not bound nesting: 1000 copies inside another 1000 would make a million
// objects.
constexpr size_t kMaxMade = 100000;  // objects made by the uses of one file, nested ones included

// Plain ASCII comparisons do not depend on the locale and accept negative chars, which
// std::isalnum does not.
bool word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The values of one copy, and which of them the template used.
struct Values {
  std::map<std::string, json> by_key;
  // Points at one set shared by all copies of a use; make_copies compares it with the given keys
  // at the end.
  std::set<std::string>* used;
};

// A string goes in without its quotes and a number as JSON writes it, such as 3 or 0.5.
std::string text_of_value(const std::string& key, const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return v.dump();
  throw DataError("{" + key + "} stands inside a text, so its value must be a text or a number, found " +
                  v.dump());
}

// A text of a template with its placeholders filled in.
json fill_text(const std::string& s, const Values& values) {
  // A text that is one placeholder keeps the value's JSON type. The search from 1 rules out
  // "{a}{b}". An unknown key falls through to the scan below, which throws if it is made of word
  // characters and otherwise keeps the text as written.
  if (s.size() > 2 && s.front() == '{' && s.back() == '}' && s.find('{', 1) == std::string::npos) {
    const std::string key = s.substr(1, s.size() - 2);
    if (auto it = values.by_key.find(key); it != values.by_key.end()) {
      values.used->insert(key);
      return it->second;
    }
  }
  std::string out;
  for (size_t i = 0; i < s.size();) {
    size_t end = i + 1;
    if (s[i] == '{')
      while (end < s.size() && word_char(s[end])) ++end;
    // Only braces around one or more word characters form a placeholder; other braces are copied
    // as they are. In "pin_{n}" the brace is at 4 and end stops at 6, so the key is "n" and the
    // scan goes on at 7. Inserted text is not scanned again.
    if (s[i] != '{' || end == i + 1 || end >= s.size() || s[end] != '}') {
      out += s[i++];
      continue;
    }
    const std::string key = s.substr(i + 1, end - i - 1);
    auto it = values.by_key.find(key);
    if (it == values.by_key.end()) throw DataError("no value for {" + key + "} in \"" + s + "\"");
    values.used->insert(key);
    out += text_of_value(key, it->second);
    i = end + 1;
  }
  return out;
}

// Builds a new tree, leaving the template untouched for the next copy. Values are filled, object
// keys are not. A nested use is filled like other data, so an outer value can reach its "count" or
// "each" before that use is expanded.
json fill(const json& j, const Values& values) {
  if (j.is_string()) return fill_text(j.get<std::string>(), values);
  if (j.is_array()) {
    json out = json::array();
    for (const auto& e : j) out.push_back(fill(e, values));
    return out;
  }
  if (j.is_object()) {
    json out = json::object();
    for (const auto& [key, value] : j.items()) out[key] = fill(value, values);
    return out;
  }
  return j;
}

class Expander {
 public:
  explicit Expander(json templates) : templates_(std::move(templates)) {}

  // Expands the uses in a list of objects under the object at `path` ("" at the root), `depth`
  // levels down (1 at the root).
  void expand_list(json& list, const std::string& path, int depth) {
    if (!list.is_array()) return;  // the object builder says what is wrong with it
    // Checked before going down, which also bounds the recursion; an empty list passes at any
    // depth.
    if (depth > kMaxObjectDepth && !list.empty())
      throw DataError("under \"" + path + "\": objects nested deeper than " +
                      std::to_string(kMaxObjectDepth) + " levels");
    // Collected in a new list because one use can become many entries, which would upset the loop
    // over the old one.
    json out = json::array();
    for (auto& entry : list) {
      if (entry.is_object() && entry.contains("template")) {
        // make_copies has already expanded these, so they are not walked again.
        for (auto& copy : make_copies(entry, path, depth)) out.push_back(std::move(copy));
        continue;
      }
      expand_children(entry, path, depth);
      out.push_back(std::move(entry));
    }
    list = std::move(out);
  }

 private:
  void expand_children(json& object, const std::string& path, int depth) {
    if (!object.is_object() || !object.contains("children")) return;
    const json& name = object.contains("name") ? object["name"] : json();
    // A nameless object shows as "?", giving an error path such as "lane/?".
    const std::string here =
        (path.empty() ? "" : path + "/") + (name.is_string() ? name.get<std::string>() : "?");
    expand_list(object["children"], here, depth + 1);
  }

  // The use must be an object with a "template" key, as expand_list has checked; a const lookup of
  // a missing key is undefined.
  std::vector<json> make_copies(const json& use, const std::string& path, int depth) {
    const std::string where = (path.empty() ? "" : "under \"" + path + "\": ");
    const json& name_j = use["template"];
    if (!name_j.is_string())
      throw DataError(where + "\"template\" must be a template's name, found " + name_j.dump());
    const std::string name = name_j.get<std::string>();
    const std::string at = where + "template \"" + name + "\": ";
    check_keys(use, {"template", "count", "each", "step"}, at);
    if (!templates_.contains(name)) throw DataError(at + "no such template in the file's \"templates\"");
    // A template still open encloses this use. If a uses b and b uses a, the message shows a -> b
    // -> a.
    for (const auto& open : open_)
      if (open == name) throw DataError(at + "it uses itself (" + chain() + name + ")");
    const json& body = templates_[name];

    // Equal answers mean that both or neither were given.
    if (use.contains("count") == use.contains("each"))
      throw DataError(at + "give either \"count\" or \"each\"");
    std::vector<json> entries;
    if (use.contains("count")) {
      const json& c = use["count"];
      // The type is tested before the value is read, so 10.0 is refused as well as "10".
      if (!c.is_number_integer() || c.get<int64_t>() < 1 || c.get<int64_t>() > kMaxCount)
        throw DataError(at + "\"count\" must be a whole number from 1 to " + std::to_string(kMaxCount) +
                        ", found " + c.dump());
      // Empty entries let "count" share the copying loop with "each".
      entries.assign(static_cast<size_t>(c.get<int64_t>()), json::object());
    } else {
      const json& e = use["each"];
      if (!e.is_array() || e.empty() || e.size() > kMaxCount)
        throw DataError(at + "\"each\" must be a list of 1 to " + std::to_string(kMaxCount) + " entries");
      for (size_t i = 0; i < e.size(); ++i) {
        if (!e[i].is_object())
          throw DataError(at + "entry " + std::to_string(i + 1) + " of \"each\" must be an object of values");
        // Refused because the copy's own number would overwrite it below.
        if (e[i].contains("n"))
          throw DataError(at + "entry " + std::to_string(i + 1) + ": {n} is the copy's number");
        entries.push_back(e[i]);
      }
    }
    double step[3] = {0, 0, 0};
    if (use.contains("step")) {
      const json& s = use["step"];
      if (!s.is_array() || s.size() != 3 || !s[0].is_number() || !s[1].is_number() || !s[2].is_number())
        throw DataError(at + "\"step\" must be [x, y, z], found " + s.dump());
      for (int i = 0; i < 3; ++i) step[i] = s[i].get<double>();
    }

    std::vector<json> made;
    std::set<std::string> used;
    open_.push_back(name);
    for (size_t k = 0; k < entries.size(); ++k) {
      const std::string copy_at = at + "copy " + std::to_string(k + 1) + ": ";
      Values values{{}, &used};
      for (const auto& [key, value] : entries[k].items()) values.by_key[key] = value;
      values.by_key["n"] = std::to_string(k + 1);  // a text: it names objects and labels
      json copy;
      try {
        copy = fill(body, values);
      } catch (const DataError& e) {
        throw DataError(copy_at + e.what());
      }
      for (auto& object : copy) {
        if (!object.is_object())
          throw DataError(copy_at + "a template holds objects, found " + object.dump());
        // Without "step" a missing position stays missing. k starts at 0, so the first copy is not
        // shifted; with a step of 0.05 the third moves by 0.1.
        if (use.contains("step")) move_by(object, step, static_cast<double>(k), copy_at);
      }
      // Same path and depth, because the copies stand where the use stood.
      expand_list(copy, path, depth);
      made_ += copy.size();
      // Nested uses have already added theirs, and what they put directly into this list counts
      // again. With one-object templates, 1000 inside 1000 throws during the 51st outer copy.
      if (made_ > kMaxMade)
        throw DataError(at + "makes more than " + std::to_string(kMaxMade) + " objects in all");
      for (auto& object : copy) made.push_back(std::move(object));
    }
    open_.pop_back();
    // Catches a misspelt key, which filling cannot notice. With "count" the entries are empty, so
    // nothing is checked.
    for (const auto& entry : entries)
      for (const auto& [key, value] : entry.items())
        if (!used.count(key))
          throw DataError(at + "\"each\" gives \"" + key + "\", which the template never uses");
    return made;
  }

  static void move_by(json& object, const double step[3], double times, const std::string& at) {
    json position = object.contains("position") ? object["position"] : json::array({0, 0, 0});
    if (!position.is_array() || position.size() != 3 || !position[0].is_number() ||
        !position[1].is_number() || !position[2].is_number())
      throw DataError(at + "\"step\" needs each object's \"position\" as [x, y, z], found " +
                      position.dump());
    // Multiplied from the template's position rather than added up copy by copy, so rounding
    // errors do not build up.
    for (size_t i = 0; i < 3; ++i) position[i] = position[i].get<double>() + times * step[i];
    object["position"] = std::move(position);
  }

  std::string chain() const {
    std::string s;
    for (const auto& open : open_) s += open + " -> ";
    return s;
  }

  json templates_;
  std::vector<std::string> open_;  // the templates being copied, outermost first
  // Never reset, so it adds up over all the uses an Expander meets.
  size_t made_ = 0;
};

}  // namespace

void expand_repeated_objects(json& file) {
  if (!file.is_object() || !file.contains("templates")) return;
  json templates = std::move(file["templates"]);
  file.erase("templates");
  if (!templates.is_object()) throw DataError("\"templates\" must be an object of templates by name");
  // Templates are checked whether used or not, so make_copies can rely on a non-empty list.
  for (auto& [name, body] : templates.items()) {
    if (body.is_object()) body = json::array({body});  // one object needs no list around it
    if (!body.is_array() || body.empty())
      throw DataError("template \"" + name + "\" must be an object or a list of objects");
  }
  if (file.contains("objects")) Expander(std::move(templates)).expand_list(file["objects"], "", 1);
}

}  // namespace pf

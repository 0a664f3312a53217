/*
 * Decodes a scene's screen pictures on other threads before they are asked for. start_scene walks
 * the scene file's JSON and starts one decode per picture found; take later hands a result over,
 * waiting if it is unfinished. pending_ is touched only by the calling thread, while a decode
 * works on its own copy of the path and returns its result through a future.
 */
#include "engine/data/picture_preload.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/data/asset_catalog.hpp"

namespace pf {

namespace {

using nlohmann::json;

// The pointer leads into the JSON document, so it is valid only while that lives.
const std::string* text(const json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

// A true-or-false field, `otherwise` when it is missing or not one.
bool flag(const json& object, const char* key, bool otherwise) {
  const auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : otherwise;
}

json read_json(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);  // discarded (nothing to start) when it is not JSON
}

}  // namespace

PicturePreload::~PicturePreload() {
  clear();
}

// Nothing is reported from here: a missing scene, broken JSON or an unknown texture just starts no
// decode.
void PicturePreload::start_scene(const AssetCatalog& catalog, std::string_view scene) {
  const auto file = catalog.scene_file(scene);
  if (!file) return;
  const json root = read_json(*file);
  if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) return;
  auto want = [&](const std::string* name) {
    if (!name || name->empty()) return;
    if (const auto picture = catalog.file(AssetKind::Texture, *name)) start(*picture);
  };
  // A stack of pointers into root replaces recursion, so deep nesting in the file does not use up
  // the call stack.
  std::vector<const json*> objects;
  for (const json& o : root["objects"]) objects.push_back(&o);
  while (!objects.empty()) {
    const json& o = *objects.back();
    objects.pop_back();
    if (!o.is_object() || !flag(o, "active", true)) continue;  // an inactive object hides its children too
    if (const auto components = o.find("components"); components != o.end() && components->is_array())
      for (const json& c : *components) {
        if (!c.is_object() || !flag(c, "enabled", true)) continue;
        const std::string* type = text(c, "type");
        if (type && *type == "ScreenImage") want(text(c, "texture"));
      }
    if (const auto children = o.find("children"); children != o.end() && children->is_array())
      for (const json& child : *children) objects.push_back(&child);
  }
}

void PicturePreload::start(const std::filesystem::path& file) {
  std::string key = file.string();
  // A picture named by several components is decoded once; after take has removed it, it can be
  // started again.
  if (pending_.contains(key)) return;
  pending_.emplace(std::move(key), std::async(std::launch::async, [file] {
                     Decoded d;
                     d.picture = read_picture(file, RowOrder::TopFirst, d.error);
                     return d;
                   }));
}

// Nothing means the picture was never started or was already taken. A failed decode does return a
// value, with no picture and its error set.
std::optional<PicturePreload::Decoded> PicturePreload::take(const std::filesystem::path& file) {
  const auto it = pending_.find(file.string());
  if (it == pending_.end()) return std::nullopt;
  Decoded d = it->second.get();
  pending_.erase(it);
  return d;
}

void PicturePreload::clear() {
  // wait() does not rethrow what a decode threw, unlike get(), so this can run in the destructor.
  for (auto& [key, decoding] : pending_) decoding.wait();
  pending_.clear();
}

}  // namespace pf

#include "engine/data/scene_loader.hpp"

#include <spdlog/spdlog.h>

#include <functional>
#include <set>
#include <vector>

#include "engine/core/data_error.hpp"
#include "engine/data/data_file.hpp"
#include "engine/data/object_builder.hpp"
#include "engine/data/object_json.hpp"
#include "engine/data/repeated_objects.hpp"

namespace pf {

// Broken data stops the run, and the caller says why in the run's one line (from last_error());
// the loader itself only notes it for a debug log, so the reason is not said twice.
static void log_for_caller(const std::string& why) { spdlog::debug("data: {}", why); }

using nlohmann::json;

namespace {

// A scene file's JSON made into a scene: the modules read the settings, then the objects are built.
std::unique_ptr<Scene> make_scene(Engine& engine, const AssetCatalog& assets, const std::string& name,
                                  const std::filesystem::path& file, json& j) {
  check_keys(j, {"settings", "templates", "objects"});
  expand_repeated_objects(j);
  const bool by_path = name.size() > 5 && name.ends_with(".json");
  const std::string scene_name = by_path ? file.stem().string() : name;
  auto scene = std::make_unique<Scene>(engine, scene_name, assets.build_index(scene_name));
  const json settings = j.value("settings", json::object());
  if (!settings.is_object()) throw DataError("\"settings\" must be an object, found " + json_text(settings));
  // A module rejecting a setting does not know the file; say which file it was.
  try {
    for (Module* m : engine.modules()) m->scene_created(*scene, settings);
  } catch (const DataError& e) {
    throw DataError("settings: " + std::string(e.what()));
  }
  ObjectBuilder builder(engine.types(), &assets, file);
  builder.build(*scene, j.value("objects", json::array()));
  return scene;
}

}  // namespace

json read_template_file(const std::filesystem::path& file) {
  return load_data_file(file, [](json& j) {
    check_keys(j, {"templates", "objects"});
    expand_repeated_objects(j);
    if (!j.contains("objects") || !j["objects"].is_array() || j["objects"].size() != 1 ||
        !j["objects"][0].is_object())
      throw DataError("a template file holds {\"objects\": [exactly one object]}");
    return std::move(j["objects"][0]);
  });
}

std::unique_ptr<Scene> SceneLoader::build(Engine& engine, const SceneRequest& request) {
  last_error_.clear();
  std::string name = request.name;
  if (!assets_.build_list_problem().empty()) {
    last_error_ = assets_.build_list_problem();
  } else if (name.empty()) {
    const auto& list = assets_.build_list();
    if (request.index < 0 || request.index >= static_cast<int>(list.size()))
      last_error_ = "no scene with build index " + std::to_string(request.index);
    else
      name = list[static_cast<size_t>(request.index)];
  }
  const auto file = last_error_.empty() ? assets_.scene_file(name) : std::nullopt;
  if (last_error_.empty() && !file) last_error_ = "no scene named \"" + name + "\"";
  if (!last_error_.empty()) {
    log_for_caller(last_error_);
    return nullptr;
  }
  try {
    return load_data_file(*file, [&](json& j) { return make_scene(engine, assets_, name, *file, j); });
  } catch (const DataError& e) {
    last_error_ = e.what();
  }
  log_for_caller(last_error_);
  return nullptr;
}

TemplateLoader::TemplateLoader(AssetCatalog& assets) : assets_(assets) {
  // A scene naming a broken template fails to load, rather than the first time it is used.
  assets.set_check(AssetKind::Template, [](const std::filesystem::path& file) { read_template_file(file); });
}

// A template whose instance names itself, or a template that leads back to it, would make a new
// instance every time one is made (a rack whose score keeper sets up a rack...), without end.
void TemplateLoader::refuse_a_loop(const std::string& making, const std::string& named) {
  names_[making].insert(named);
  // Depth first through the templates each one's instances are known to name.
  std::vector<std::string> chain{making};
  std::set<std::string> seen;
  const std::function<bool(const std::string&)> leads_back = [&](const std::string& t) {
    chain.push_back(t);
    if (t == making) return true;
    if (seen.insert(t).second)
      if (auto it = names_.find(t); it != names_.end())
        for (const auto& next : it->second)
          if (leads_back(next)) return true;
    chain.pop_back();
    return false;
  };
  if (!leads_back(named)) return;
  std::string loop;
  for (const auto& t : chain) loop += (loop.empty() ? "" : " -> ") + t;
  throw DataError("template \"" + making + "\" would make itself again, without end (" + loop + ")");
}

Object* TemplateLoader::instantiate(Scene& scene, const std::string& template_name, const Vec3& position,
                                    const Quat& rotation) {
  last_error_.clear();
  std::string file_name;
  try {
    auto it = parsed_.find(template_name);
    if (it == parsed_.end()) {
      const auto file = assets_.file(AssetKind::Template, template_name);
      if (!file) throw DataError("no template named \"" + template_name + "\"");
      it = parsed_.emplace(template_name, Parsed{read_template_file(*file), file->string()}).first;
    }
    file_name = it->second.file;
    ObjectBuilder builder(scene.engine().types(), &assets_, file_name);
    builder.on_template_named([&](const std::string& named) { refuse_a_loop(template_name, named); });
    // The instance is placed before its components are created, so bodies start where it stands.
    json objects = json::array({it->second.object});
    objects[0].erase("position");
    objects[0].erase("rotation");
    auto tops = builder.build_placed(scene, objects, position, rotation);
    return tops.empty() ? nullptr : tops.front();
  } catch (const DataError& e) {
    last_error_ = e.what();
  } catch (const std::exception& e) {
    last_error_ = with_file(file_name, e.what());
  }
  log_for_caller(last_error_);
  return nullptr;
}

Object* TemplateLoader::copy(Scene& scene, const Object& original, const Vec3& position, const Quat& rotation) {
  last_error_.clear();
  try {
    ObjectBuilder builder(scene.engine().types(), &assets_, "copy of " + original.path());
    json objects = json::array({object_json(original)});
    objects[0].erase("position");
    objects[0].erase("rotation");
    auto tops = builder.build_placed(scene, objects, position, rotation);
    return tops.empty() ? nullptr : tops.front();
  } catch (const DataError& e) {
    last_error_ = e.what();
  }
  log_for_caller(last_error_);
  return nullptr;
}

}  // namespace pf

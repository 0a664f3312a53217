#include "engine/data/scene_loader.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/data_error.hpp"
#include "engine/data/object_builder.hpp"
#include "engine/data/object_json.hpp"
#include "engine/data/repeated_objects.hpp"

namespace pf {

using nlohmann::json;

// Makes the repeated objects of a file; a wrong use is named with the file.
static void expand_in(json& j, const std::filesystem::path& file) {
  try {
    expand_repeated_objects(j);
  } catch (const DataError& e) {
    throw DataError(file.string() + ": " + e.what());
  }
}

std::unique_ptr<Scene> SceneLoader::build(Engine& engine, const SceneRequest& request) {
  last_error_.clear();
  std::string name = request.name;
  if (name.empty()) {
    const auto& list = assets_.build_list();
    if (request.index < 0 || request.index >= static_cast<int>(list.size())) {
      last_error_ = "no scene with build index " + std::to_string(request.index);
      spdlog::error("{}", last_error_);
      return nullptr;
    }
    name = list[static_cast<size_t>(request.index)];
  }
  const auto file = assets_.scene_file(name);
  if (!file) {
    last_error_ = "no scene named \"" + name + "\"";
    spdlog::error("{}", last_error_);
    return nullptr;
  }
  try {
    json j = read_json_file(*file);
    if (!j.is_object()) throw DataError(file->string() + ": a scene file must be a JSON object");
    for (const auto& [key, value] : j.items())
      if (key != "settings" && key != "objects" && key != "templates")
        throw DataError(file->string() + ": unknown key \"" + key + "\"");
    expand_in(j, *file);
    const bool by_path = name.size() > 5 && name.ends_with(".json");
    const std::string scene_name = by_path ? file->stem().string() : name;
    auto scene = std::make_unique<Scene>(engine, scene_name, assets_.build_index(scene_name));
    const json settings = j.value("settings", json::object());
    // A module rejecting a setting does not know the file; say which file it was.
    try {
      for (Module* m : engine.modules()) m->scene_created(*scene, settings);
    } catch (const DataError& e) {
      throw DataError(file->string() + ": settings: " + e.what());
    }
    ObjectBuilder builder(engine.types(), &assets_, *file);
    builder.build(*scene, j.value("objects", json::array()));
    return scene;
  } catch (const DataError& e) {
    last_error_ = e.what();
  } catch (const std::exception& e) {
    last_error_ = file->string() + ": " + e.what();
  }
  spdlog::error("{}", last_error_);
  return nullptr;
}

Object* TemplateLoader::instantiate(Scene& scene, const std::string& template_name, const Vec3& position,
                                    const Quat& rotation) {
  last_error_.clear();
  try {
    auto it = parsed_.find(template_name);
    if (it == parsed_.end()) {
      const auto file = assets_.file(AssetKind::Template, template_name);
      if (!file) throw DataError("no template named \"" + template_name + "\"");
      json j = read_json_file(*file);
      expand_in(j, *file);
      if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array() || j["objects"].size() != 1)
        throw DataError(file->string() + ": a template file holds {\"objects\": [exactly one object]}");
      j["file"] = file->string();
      it = parsed_.emplace(template_name, std::move(j)).first;
    }
    ObjectBuilder builder(scene.engine().types(), &assets_, it->second["file"].get<std::string>());
    // The instance is placed before its components are created, so bodies start where it stands.
    json objects = it->second["objects"];
    auto& root = objects[0];
    root.erase("position");
    root.erase("rotation");
    auto tops = builder.build_placed(scene, objects, position, rotation);
    return tops.empty() ? nullptr : tops.front();
  } catch (const DataError& e) {
    last_error_ = e.what();
  }
  spdlog::error("{}", last_error_);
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
  spdlog::error("{}", last_error_);
  return nullptr;
}

}  // namespace pf

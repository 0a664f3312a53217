#pragma once
// Scene and template files to objects. A scene file is
//   { "settings": { ... for the modules: "gravity", "ambient", ... }, "objects": [ ... ] }
// and a template file { "objects": [ one object ] }. Scenes are named by the build list
// (scenes/build.json), or loaded by a path to their file (test fixtures).

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf {

class SceneLoader : public SceneSource {
 public:
  explicit SceneLoader(const AssetCatalog& assets) : assets_(assets) {}
  // SceneSource: builds the named (or indexed) scene; on bad data logs and records why and gives null.
  std::unique_ptr<Scene> build(Engine& engine, const SceneRequest& request) override;
  // Why the last build failed (file, object, component, field and what), or empty.
  const std::string& last_error() const override { return last_error_; }

 private:
  const AssetCatalog& assets_;
  std::string last_error_;
};

// The one object of a template file, its repeated objects made; throws DataError naming the file.
nlohmann::json read_template_file(const std::filesystem::path& file);

class TemplateLoader : public TemplateFactory {
 public:
  // Also sets the catalogue's check of template files.
  explicit TemplateLoader(AssetCatalog& assets);
  // TemplateFactory: a new instance of the template's object, at the position and rotation given.
  Object* instantiate(Scene& scene, const std::string& template_name, const Vec3& position,
                      const Quat& rotation) override;
  // TemplateFactory: a copy of an object as it stands, at the position and rotation given.
  Object* copy(Scene& scene, const Object& original, const Vec3& position, const Quat& rotation) override;
  // Why the last instantiation or copy failed, or empty.
  const std::string& last_error() const override { return last_error_; }

 private:
  const AssetCatalog& assets_;
  struct Parsed {
    nlohmann::json object;  // the template's one object, its repeated objects made
    std::string file;
  };
  // Refuses (throws DataError) a template named by a field of an instance of `making` that leads
  // back to `making`; remembers what each template's instances name.
  void refuse_a_loop(const std::string& making, const std::string& named);

  std::map<std::string, Parsed, std::less<>> parsed_;  // each template file is read once
  std::map<std::string, std::set<std::string>, std::less<>> names_;  // templates an instance names
  std::string last_error_;
};

}  // namespace pf

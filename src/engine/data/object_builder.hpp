#pragma once
// Builds objects, their components and field values from the JSON of a scene or template file.
//   { "name": "Cube", "tag": "Untagged", "active": true, "position": [x,y,z], "rotation": [x,y,z]
//     (Euler degrees), "scale": [x,y,z], "components": [{"type": "set_socre", "field": value, ...}],
//     "children": [ ... ] }
// Objects first, then every component, then the fields (so references find every object of the
// file), then creation of what is active.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

// How deep objects may nest in a scene or template file, template copies included.
inline constexpr int kMaxObjectDepth = 50;

class ObjectBuilder {
 public:
  ObjectBuilder(const TypeRegistry& types, const AssetLookup* assets, std::filesystem::path file)
      : types_(types), assets_(assets), file_(std::move(file)) {}

  // Builds the objects of a JSON array at the scene root (or under a parent) and returns the
  // top-level objects made. Throws DataError naming the file, object, component and field.
  std::vector<Object*> build(Scene& scene, const nlohmann::json& objects, Object* parent = nullptr);
  // The same for template instances: the top-level objects are put at a world position and
  // rotation before any component is created.
  std::vector<Object*> build_placed(Scene& scene, const nlohmann::json& objects, const Vec3& position,
                                    const Quat& rotation);
  // Called with each template a field of the build names (after the catalogue found it usable); a
  // DataError it throws fails the build at that field.
  void on_template_named(std::function<void(const std::string&)> hook) { template_named_ = std::move(hook); }

 private:
  struct Pending {
    Object* object;
    const nlohmann::json* components;
  };
  std::vector<Object*> build_impl(Scene& scene, const nlohmann::json& objects, Object* parent,
                                  const Vec3* position, const Quat* rotation);
  Object& make_object(Scene& scene, const nlohmann::json& j, Object* parent, std::vector<Pending>& pending,
                      int depth);
  [[noreturn]] void fail(const Object* object, const std::string& what) const;

  const TypeRegistry& types_;
  const AssetLookup* assets_;
  std::filesystem::path file_;
  std::vector<Object*> made_;  // every object of the build under way
  std::function<void(const std::string&)> template_named_;
};

}  // namespace pf

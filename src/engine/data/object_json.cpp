/*
 * Writes an object and its descendants as JSON with the same keys that ObjectBuilder reads,
 * calling itself for each child.
 */
#include "engine/data/object_json.hpp"

#include "engine/core/component.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

using nlohmann::json;

static json vec_json(const Vec3& v) { return FieldCodec<Vec3>::write(v); }

json object_json(const Object& object) {
  json j = json::object();
  j["name"] = object.name();
  j["tag"] = object.tag();
  j["active"] = object.active_self();
  j["position"] = vec_json(object.local_position());
  // The builder reads Euler degrees, so the quaternion is converted back to them.
  j["rotation"] = vec_json(euler_degrees_from_quat(object.local_rotation()));
  j["scale"] = vec_json(object.local_scale());
  json components = json::array();
  for (const auto& c : object.components()) {
    json entry = json::object();
    entry["type"] = c->type_name();
    // Fields are written whether or not they differ from their defaults.
    for (const FieldInfo& f : c->type().fields) entry[f.name] = f.write(*c);
    components.push_back(std::move(entry));
  }
  j["components"] = std::move(components);
  json children = json::array();
  // Children already marked for destruction are left out, along with all that is below them.
  for (const Object* child : object.children())
    if (!child->destroy_pending()) children.push_back(object_json(*child));
  j["children"] = std::move(children);
  return j;
}

}  // namespace pf

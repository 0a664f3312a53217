/*
 * Builds scene objects from a JSON array in ordered passes, and takes the whole batch back if a
 * pass throws. build and build_placed both go to build_impl: make_object creates the object trees
 * and queues their component arrays in pending, a second pass creates the components, a third sets
 * their fields through a BuildContext, and the finished top-level objects are then awakened. made_
 * lists the objects of the current build for the clean-up. The JSON must stay alive and unchanged
 * until the build ends, because pending points into it.
 */
#include "engine/data/object_builder.hpp"

#include <functional>
#include <set>

#include "engine/core/data_error.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/data/data_file.hpp"

namespace pf {

using nlohmann::json;

// Resolves the names a file gives to object fields: first inside the objects this file builds
// (by path from one of its top-level objects), then anywhere in the scene. Assets are looked up in
// the catalogue, and every template a field names is told to the builder's hook.
class BuildContext : public FieldContext, public AssetLookup {
 public:
  using TemplateNamed = std::function<void(const std::string&)>;
  BuildContext(Scene& scene, const std::vector<Object*>& tops, const AssetLookup* assets,
               const TemplateNamed& template_named)
      : scene_(scene), tops_(tops), assets_(assets), template_named_(template_named) {}
  // For "Door/Handle", a top-level object of that exact name wins, then the path "Handle" under a
  // top-level "Door". Failing both, the whole text is compared with the names of descendants, and
  // last the scene is asked. A file's own objects thus come before others of the same name, which
  // matters when a template is built several times.
  Object* resolve_object(std::string_view name) const override {
    for (Object* top : tops_) {
      if (top->name() == name) return top;
      const auto slash = name.find('/');
      if (slash != std::string_view::npos && name.substr(0, slash) == top->name())
        if (Object* o = top->find_child(name.substr(slash + 1))) return o;
    }
    for (Object* top : tops_)
      if (Object* o = find_below(top, name)) return o;
    return scene_.find_any(name);
  }
  // Fields are handed this object rather than the catalogue itself, so their lookups pass through
  // problem() below and templates get noticed. Without a catalogue the result is null, and has()
  // and problem(), which use assets_ unchecked, must not be called.
  const AssetLookup* assets() const override { return assets_ ? this : nullptr; }
  bool has(AssetKind kind, std::string_view name) const override { return assets_->has(kind, name); }
  std::string problem(AssetKind kind, std::string_view name) const override {
    std::string p = assets_->problem(kind, name);
    // An error thrown by the hook passes up through the field's read, where build_impl adds the
    // object, component and field to it.
    if (p.empty() && kind == AssetKind::Template && template_named_) template_named_(std::string(name));
    return p;
  }

 private:
  // Searches depth first: a child's whole branch is looked through before its next sibling, so the
  // first match in file order wins over a shallower one further on.
  static Object* find_below(Object* o, std::string_view name) {
    for (Object* c : o->children()) {
      if (c->name() == name) return c;
      if (Object* d = find_below(c, name)) return d;
    }
    return nullptr;
  }
  Scene& scene_;
  // This and the hook below are held by reference, so both must outlive the context; build_impl
  // keeps it as a local beside them.
  const std::vector<Object*>& tops_;
  const AssetLookup* assets_;
  const TemplateNamed& template_named_;
};

void ObjectBuilder::fail(const Object* object, const std::string& what) const {
  std::string where = file_.string();
  if (object) where += ": object \"" + object->path() + "\"";
  throw DataError(where + ": " + what);
}

Object& ObjectBuilder::make_object(Scene& scene, const json& j, Object* parent, std::vector<Pending>& pending,
                                   int depth) {
  // Top-level objects come in at depth 1, so 50 levels are accepted and the 51st is refused.
  if (depth > kMaxObjectDepth)
    fail(parent, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  if (!j.is_object()) fail(parent, "an object must be a JSON object, found " + json_text(j));
  // Checked before anything is created, so the error can only point at the parent, or at the file
  // alone for an object without one.
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    fail(parent, "every object needs a non-empty \"name\"");
  Object& o = scene.create_object(j["name"].get<std::string>(), parent);
  // Recorded before the remaining keys are read, so that a failure in any of them still leaves the
  // object where the clean-up in build_impl finds it.
  made_.push_back(&o);
  try {
    check_keys(j, {"name", "tag", "active", "position", "rotation", "scale", "components", "children"});
    if (j.contains("tag")) {
      std::string tag;
      FieldCodec<std::string>::read(tag, j["tag"], nullptr);
      o.set_tag(tag);
    }
    Vec3 v(0);
    if (j.contains("position")) {
      FieldCodec<Vec3>::read(v, j["position"], nullptr);
      o.set_local_position(v);
    }
    if (j.contains("rotation")) {
      FieldCodec<Vec3>::read(v, j["rotation"], nullptr);
      o.set_local_rotation(quat_from_euler_degrees(v));
    }
    if (j.contains("scale")) {
      FieldCodec<Vec3>::read(v, j["scale"], nullptr);
      o.set_local_scale(v);
    }
    if (j.contains("active")) {
      bool active = true;
      FieldCodec<bool>::read(active, j["active"], nullptr);
      o.set_active_unbuilt(active);
    }
  } catch (const DataError& e) {
    // The readers above know nothing of the object, so its path and the file are added here.
    fail(&o, e.what());
  }
  if (j.contains("components")) {
    if (!j["components"].is_array()) fail(&o, "\"components\" must be an array");
    pending.push_back({&o, &j["components"]});
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) fail(&o, "\"children\" must be an array");
    for (const auto& child : j["children"]) make_object(scene, child, &o, pending, depth + 1);
  }
  return o;
}

std::vector<Object*> ObjectBuilder::build(Scene& scene, const json& objects, Object* parent) {
  return build_impl(scene, objects, parent, nullptr, nullptr);
}

std::vector<Object*> ObjectBuilder::build_placed(Scene& scene, const json& objects, const Vec3& position,
                                                 const Quat& rotation) {
  return build_impl(scene, objects, nullptr, &position, &rotation);
}

std::vector<Object*> ObjectBuilder::build_impl(Scene& scene, const json& objects, Object* parent,
                                               const Vec3* position, const Quat* rotation) {
  if (!objects.is_array()) fail(nullptr, "\"objects\" must be an array");
  std::vector<Object*> tops;
  std::vector<Pending> pending;
  try {
    for (const auto& j : objects) {
      Object& top = make_object(scene, j, parent, pending, 1);
      // The placement replaces the position and rotation the file gave this top-level object; its
      // scale stays as read.
      if (position) top.set_position(*position);
      if (rotation) top.set_rotation(*rotation);
      tops.push_back(&top);
    }

    // Every component exists before any field is set, so a field may name any of them.
    for (const Pending& p : pending)
      for (const auto& cj : *p.components) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
          fail(p.object, "each component needs a \"type\"");
        const std::string type = cj["type"].get<std::string>();
        // make() is given the type's name and yields nothing for an unknown one, which is refused
        // before it reaches the object.
        auto c = types_.make(type);
        if (!c) fail(p.object, "unknown component type \"" + type + "\"");
        p.object->add_component(std::move(c));
      }

    BuildContext ctx(scene, tops, assets_, template_named_);
    for (const Pending& p : pending) {
      // Entries are matched to components by position: the third entry belongs to slot 2. This
      // relies on the object having had no components before the pass above, and on that pass
      // having added one per entry in file order.
      size_t slot = 0;
      for (const auto& cj : *p.components) {
        Component& c = *p.object->components()[slot++];
        const TypeInfo& info = c.type();
        for (const auto& [key, value] : cj.items()) {
          if (key == "type") continue;
          // Component keys are checked against the type's own fields here, as check_keys covers
          // only the object's keys.
          const FieldInfo* field = info.field(key);
          if (!field) fail(p.object, "component \"" + info.name + "\": unknown field \"" + key + "\"");
          try {
            field->read(c, value, &ctx);
          } catch (const DataError& e) {
            fail(p.object, "component \"" + info.name + "\": field \"" + key + "\": " + e.what());
          }
        }
        // Runs once per component, after its own fields are set, even if the file gave none.
        // Components later in pending do not have their fields yet, so the hook must not count on
        // them.
        if (info.fields_applied) {
          try {
            info.fields_applied(c);
          } catch (const DataError& e) {
            fail(p.object, "component \"" + info.name + "\": " + e.what());
          }
        }
      }
    }
  } catch (...) {
    // Nothing half-built stays in the scene. The top-level objects are picked out before any is
    // discarded: discarding one frees its descendants, which are in made_ too.
    std::vector<Object*> made_tops;
    for (Object* m : made_)
      if (m->parent() == parent) made_tops.push_back(m);
    // Emptied before the discards, which leave its pointers dangling, and so that the next build
    // with this builder starts with an empty list.
    made_.clear();
    for (Object* m : made_tops) scene.discard_unbuilt(*m);
    throw;
  }
  made_.clear();
  // Waits until the fields of the whole batch are set, so an object that wakes does not meet a
  // half-filled one from the same file.
  for (Object* t : tops) scene.awaken(*t);
  return tops;
}

}  // namespace pf

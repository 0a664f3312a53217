/*
 * Builds one JSON object from the engine's state, the stored settings and the class-wide values.
 * Scene objects are written one by one by dump_object(), and modules take part twice: once for
 * each object and once for the whole dump. The log lines, scene loads and opened addresses are
 * taken from the engine, so two dumps in a row do not repeat them.
 */
#include "engine/app/state_dump.hpp"

#include "engine/core/class_value.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_info.hpp"
#include "engine/store/settings_store.hpp"

namespace pf {

using nlohmann::json;

static json vec(const Vec3& v) { return FieldCodec<Vec3>::write(v); }

static json dump_object(const Engine& engine, const Object& o) {
  json e;
  e["path"] = o.path();
  e["name"] = o.name();
  e["tag"] = o.tag();
  e["active_self"] = o.active_self();
  e["active"] = o.active_in_hierarchy();
  e["position"] = vec(o.position());
  e["rotation"] = vec(o.euler_angles());
  // Modules see the object's basic keys already filled in and may add their own; "components" is
  // assigned after them, so that key belongs to the code below.
  for (const Module* m : engine.modules()) m->dump_object(o, e);
  json comps = json::array();
  for (const auto& c : o.components()) {
    json fields = json::object();
    // Fields are found through the component's type description, so a field has to be described
    // there to show up in the dump.
    for (const auto& f : c->type().fields) fields[f.name] = f.write(*c);
    comps.push_back({{"type", c->type_name()}, {"fields", std::move(fields)}});
  }
  e["components"] = std::move(comps);
  return e;
}

json make_state_dump(Engine& engine, const store::SettingsStore* settings) {
  json d;
  const Scene* scene = engine.scene();
  // Without a scene the dump keeps its form: a null name, build index -1 and an empty object list.
  d["scene"] = scene ? json(scene->name()) : json(nullptr);
  d["build_index"] = scene ? scene->build_index() : -1;
  d["frame"] = engine.time().frame;
  d["time"] = engine.time().time;
  d["time_scale"] = float_json(engine.time().time_scale);
  d["screen"] = {engine.screen_width(), engine.screen_height()};
  d["platform"] = engine.platform_code();
  json objects = json::array();
  if (scene) {
    std::vector<Object*> all;
    scene->collect(all);
    for (const Object* o : all) objects.push_back(dump_object(engine, *o));
  }
  d["objects"] = std::move(objects);
  json stored = json::object();
  if (settings)
    for (const auto& entry : settings->entries()) {
      if (const auto* i = std::get_if<int32_t>(&entry.value))
        stored[entry.key] = *i;
      else
        stored[entry.key] = std::get<std::string>(entry.value);
    }
  d["settings"] = std::move(stored);
  json values = json::object();
  for (const ClassValueBase* v : ClassValueBase::all()) values[v->name()] = v->to_json();
  d["class_values"] = std::move(values);
  // Set before the modules run, so both keys are there as empty lists even when no module adds to
  // them.
  d["sounds"] = json::array();
  d["adverts"] = json::array();
  for (Module* m : engine.modules()) m->dump(d);
  json lines = json::array();
  for (const auto& l : engine.log().take()) lines.push_back({{"frame", l.frame}, {"text", l.text}});
  d["log"] = std::move(lines);
  d["loads"] = engine.take_scene_loads();
  d["urls"] = engine.take_opened_urls();
  return d;
}

}  // namespace pf

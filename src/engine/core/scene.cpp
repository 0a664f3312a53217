#include "engine/core/scene.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

// The scenes that exist: a handle into a scene that has ended must not reach its freed memory.
static std::vector<Scene*>& scenes_alive() {
  static std::vector<Scene*> scenes;
  return scenes;
}

static uint64_t next_serial() {
  static uint64_t serial = 0;
  return ++serial;
}

Scene* Scene::alive(uint64_t serial) {
  for (Scene* s : scenes_alive())
    if (s->serial_ == serial) return s;
  return nullptr;
}

Scene::Scene(Engine& engine, std::string name, int build_index)
    : engine_(&engine), name_(std::move(name)), build_index_(build_index), serial_(next_serial()) {
  scenes_alive().push_back(this);
  // Sequences started while the scene is built (or by a script before its first frame) wait from now.
  sequences_.set_clock(engine.time().time, engine.time().frame);
}

Scene::~Scene() {
  // Every object ends: components leave their systems while those systems still exist.
  for (auto* root : std::vector<Object*>(roots_)) destroy(*root);
  remove_destroyed();
  systems_.clear();
  std::erase(scenes_alive(), this);
}

Object& Scene::create_object(std::string name, Object* parent) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<Object>(*this, index, slot.generation, std::move(name));
  Object* o = slot.object.get();
  o->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(o);
  ++live_;
  ++structure_epoch_;
  return *o;
}

Object* Scene::object_at(uint32_t index, uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  const Slot& s = slots_[index];
  return s.generation == generation ? s.object.get() : nullptr;
}

void Scene::destroy(Object& object) {
  if (object.destroy_marked_) return;
  object.destroy_marked_ = true;
  pending_destroy_.push_back(object.ref());
}

void Scene::awaken(Object& root) {
  if (!root.active_in_hierarchy()) return;
  // Creation first for the whole subtree, then enabling, so siblings are created before any enable.
  std::vector<Object*> objects;
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->active_self_) continue;
    objects.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  std::vector<Component*> enabling;
  for (Object* o : objects)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->created_) {
        c->created_ = true;
        c->on_create();
      }
      enabling.push_back(c);
    }
  for (Component* c : enabling)
    if (c->object().active_in_hierarchy()) c->on_enable();
}

// The name a path ends with ("button" of "panel/button"): only objects of that name can match it.
static std::string_view last_name(std::string_view path) {
  return path.substr(path.rfind('/') + 1);
}

static bool name_matches_path(const Object* o, std::string_view path) {
  // Matches from the end: "panel/button" is an object "button" whose parent is "panel".
  while (true) {
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!o || o->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    o = o->parent();
    if (path.empty()) return o == nullptr;  // "/a/b": rooted
  }
}

const std::vector<Object*>& Scene::objects() const {
  if (walk_epoch_ != structure_epoch_) {
    collect(walk_);
    walk_epoch_ = structure_epoch_;
  }
  return walk_;
}

void Scene::collect(std::vector<Object*>& out) const {
  out.clear();
  visit([&out](Object& o) {
    out.push_back(&o);
    return false;
  });
}

const std::vector<Object*>* Scene::named(std::string_view name) const {
  if (names_epoch_ != structure_epoch_) {
    // The lists are emptied and filled again, keeping their memory: the same names come back.
    const std::vector<Object*>& all = objects();
    if (by_name_.size() > 2 * all.size() + 64) by_name_.clear();  // many names gone for good
    for (auto& [key, list] : by_name_) list.clear();
    for (Object* o : all) {
      auto it = by_name_.find(std::string_view(o->name()));
      if (it == by_name_.end()) it = by_name_.emplace(o->name(), std::vector<Object*>()).first;
      it->second.push_back(o);
    }
    names_epoch_ = structure_epoch_;
  }
  const auto it = by_name_.find(name);
  return it == by_name_.end() || it->second.empty() ? nullptr : &it->second;
}

Object* Scene::find_any(std::string_view name_or_path) const {
  if (name_or_path.empty()) return nullptr;
  const auto* candidates = named(last_name(name_or_path));
  if (!candidates) return nullptr;
  // A destroyed-this-frame object is still found, as it exists until the frame ends, but the first
  // one that lives on wins.
  Object* doomed = nullptr;
  for (Object* o : *candidates) {
    if (!name_matches_path(o, name_or_path)) continue;
    if (!o->destroy_pending()) return o;
    if (!doomed) doomed = o;
  }
  return doomed;
}

ObjectRef Scene::find(std::string_view name_or_path) const {
  if (name_or_path.empty()) return {};
  const auto* candidates = named(last_name(name_or_path));
  if (!candidates) return {};
  // An object destroyed this frame still exists until the frame ends, but one that lives on wins.
  Object* doomed = nullptr;
  for (Object* o : *candidates) {
    if (!o->active_in_hierarchy() || !name_matches_path(o, name_or_path)) continue;
    if (!o->destroy_pending()) return o->ref();
    if (!doomed) doomed = o;
  }
  return doomed ? doomed->ref() : ObjectRef{};
}

// Components made outside the registry (type() unset) are taken to have both.
static bool steps(const Component& c) {
  return !c.has_type() || c.type().steps;
}
static bool draws_gui(const Component& c) {
  return !c.has_type() || c.type().draws_gui;
}

void Scene::update_components() {
  sequences_.set_clock(engine_->time().time, engine_->time().frame);
  // The list is taken before the first component runs: objects made during this step wait for the
  // next frame.
  const uint64_t epoch = structure_epoch_;
  update_walk_ = objects();
  const std::vector<Object*>& objects = update_walk_;
  if (starts_epoch_ != epoch) {
    starts_epoch_ = epoch;
    for (Object* o : objects) {
      if (!o->active_in_hierarchy()) continue;
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->created_ && !c->started_ && o->active_in_hierarchy()) {
          c->started_ = true;
          c->on_start();
        }
      }
    }
  }
  // Components given to objects while others started count too; a list made then is for this
  // frame only.
  if (steppers_epoch_ != structure_epoch_ || structure_epoch_ != epoch) {
    steppers_.clear();
    for (Object* o : objects)
      for (const auto& c : o->components_)
        if (steps(*c)) steppers_.push_back({o, c.get()});
    steppers_epoch_ = structure_epoch_ == epoch ? epoch : 0;
  }
  for (const Stepper& s : steppers_)
    if (s.component->started_ && s.object->active_in_hierarchy()) s.component->on_update();
}

void Scene::resume_sequences() {
  sequences_.resume_due(engine_->time().time, engine_->time().frame);
}

void Scene::gui_pass(const std::function<void(Component&)>& before_each) {
  gui_walk_ = objects();
  const std::vector<Object*>& objects = gui_walk_;
  for (Object* o : objects)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->started_ || !draws_gui(*c) || !o->active_in_hierarchy()) continue;
      if (before_each) before_each(*c);
      c->on_gui();
    }
}

void Scene::remove_subtree(Object* o) {
  for (auto* child : std::vector<Object*>(o->children_)) remove_subtree(child);
  for (auto& c : o->components_) {
    if (!c->created_) continue;
    if (o->active_in_hierarchy()) c->on_disable();
    c->on_destroy();
    sequences_.end_owned_by(c.get());
  }
}

void Scene::free_subtree(Object* o) {
  auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
  std::erase(siblings, o);
  ++structure_epoch_;
  std::vector<Object*> stack{o};
  while (!stack.empty()) {
    Object* d = stack.back();
    stack.pop_back();
    for (auto* c : d->children_) stack.push_back(c);
    Slot& slot = slots_[d->index_];
    ++slot.generation;
    free_.push_back(d->index_);
    --live_;
    slot.object.reset();  // an object does not own its children; each slot owns its object
  }
}

void Scene::discard_unbuilt(Object& object) {
  free_subtree(&object);
}

void Scene::remove_destroyed() {
  while (!pending_destroy_.empty()) {
    std::vector<ObjectRef> batch;
    batch.swap(pending_destroy_);
    for (const ObjectRef& ref : batch) {
      // An object put under one removed earlier in this batch went with it.
      Object* o = ref.get();
      if (!o) continue;
      remove_subtree(o);
      free_subtree(o);
    }
  }
}

bool Scene::send_message(std::string_view object_name, std::string_view operation) {
  ObjectRef target = find(object_name);
  if (!target) {
    spdlog::debug("message \"{}\" not sent: no active object named \"{}\"", operation, object_name);
    return false;
  }
  bool any = false;
  // Components are never removed before the end of the frame, so the list stays valid here.
  Object* o = target.get();
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (const OpInfo* op = c->type().op(operation)) {
      op->call(*c);
      any = true;
    }
  }
  if (!any) spdlog::debug("message \"{}\" not sent: \"{}\" has no such operation", operation, object_name);
  return any;
}

}  // namespace pf

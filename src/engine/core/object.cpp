/*
 * Implements scene objects and the weak handles that find them again through a scene serial, an
 * index and a generation. Each object caches its world matrix; a move marks the whole subtree
 * stale, and the matrix is rebuilt from the parent's when next asked for. Activity in the
 * hierarchy is cached against the scene's structure epoch, so a change to a flag or parent must
 * raise the epoch before anyone asks again. Setters taking world values convert them to local
 * ones, which are what an object stores.
 */
#include "engine/core/object.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/scene.hpp"

namespace pf {

ObjectRef::ObjectRef(const Scene* scene, uint32_t index, uint32_t generation)
    : scene_(scene ? scene->serial() : 0), index_(index), generation_(generation) {}

Object* ObjectRef::get() const {
  if (scene_ == 0) return nullptr;
  const Scene* scene = Scene::alive(scene_);
  return scene ? scene->object_at(index_, generation_) : nullptr;
}

void log_empty_handle(const char* kind, const char* file, int line) {
  spdlog::debug("skipped at {}:{}: the {} is gone", file, line, kind);
}

Component* component_at(Object* object, uint32_t slot) {
  if (!object || slot >= object->components().size()) return nullptr;
  return object->components()[slot].get();
}

Object::Object(Scene& scene, uint32_t index, uint32_t generation, std::string name)
    : scene_(&scene), index_(index), generation_(generation), name_(std::move(name)) {}

Object::~Object() = default;

Engine& Object::engine() const {
  return scene_->engine();
}

ObjectRef Object::ref() const {
  return ObjectRef(scene_, index_, generation_);
}

bool Object::active_in_hierarchy() const {
  // Asked for every component of every object, several times a frame; the answer changes only
  // with the scene's structure.
  if (active_epoch_ == scene_->structure_epoch_) return active_cached_;
  // Asking the parent fills its cache too, so a sibling asked later in the same epoch stops one
  // step up.
  active_cached_ = active_self_ && (!parent_ || parent_->active_in_hierarchy());
  active_epoch_ = scene_->structure_epoch_;
  return active_cached_;
}

void Object::set_active(bool active) {
  if (active_self_ == active) return;
  // Read before the flag changes, since notify_activation compares it with the new answer; under
  // an inactive parent both are false and no component is told.
  const bool was = active_in_hierarchy();
  active_self_ = active;
  // Has to precede notify_activation, which would otherwise get the cached old answer and see no
  // change.
  ++scene_->structure_epoch_;
  notify_activation(was);
}

// Tells the components of this subtree whose activity in the hierarchy changed.
void Object::notify_activation(bool was_active) {
  const bool now = active_in_hierarchy();
  if (was_active == now) return;
  if (now) {
    scene_->awaken(*this);
    return;
  }
  std::vector<Object*> stack{this};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // This object is exempt because its own flag may be the one just turned off. A skipped
    // object's children are not pushed, so its whole subtree is passed over.
    if (o != this && !o->active_self_) continue;  // was already inactive below
    for (auto& c : o->components_)
      if (c->created_) c->on_disable();
    for (auto* child : o->children_) stack.push_back(child);
  }
}

void Object::set_active_unbuilt(bool active) {
  active_self_ = active;
  ++scene_->structure_epoch_;
}

bool Object::destroy_pending() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->destroy_marked_) return true;
  return false;
}

bool Object::set_parent(Object* parent) {
  if (parent == parent_) return true;
  for (const Object* p = parent; p; p = p->parent_)
    if (p == this) {
      spdlog::error("\"{}\" cannot be put under \"{}\": that is {}", path(), parent->path(),
                    parent == this ? "the object itself" : "one of its own descendants");
      return false;
    }
  // Taken while the old parent is still linked; the setters at the end turn both into local values
  // under the new parent.
  const Vec3 p = position();
  const Quat q = rotation();
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  std::erase(from, this);
  parent_ = parent;
  mark_world_stale();
  ++scene_->structure_epoch_;
  (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
  set_position(p);
  set_rotation(q);
  return true;
}

Object* Object::find_child(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto* child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child;
    // A miss below one child does not end the search: with two children named "panel",
    // "panel/button" is still found if only the second has the button.
    if (Object* found = child->find_child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string Object::path() const {
  std::string p = name_;
  for (const Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

// Only this object's own counter rises; descendants move with it and become stale, but their
// counters stay as they were.
void Object::touch_transform() {
  ++transform_changes_;
  ++scene_->outside_moves_;
  mark_world_stale();
}

void Object::mark_world_stale() {
  if (world_stale_) return;
  world_stale_ = true;
  for (Object* child : children_) child->mark_world_stale();
}

void Object::set_local_position(const Vec3& p) {
  local_position_ = p;
  touch_transform();
}
void Object::set_local_rotation(const Quat& q) {
  local_rotation_ = glm::normalize(q);
  touch_transform();
}
void Object::set_local_scale(const Vec3& s) {
  local_scale_ = s;
  touch_transform();
}

Mat4 Object::world_matrix() const {
  // Positions are asked for far more often than anything moves (every screen image, every frame),
  // and each would otherwise multiply its way up the whole hierarchy.
  if (!world_stale_) return world_;
  const Mat4 m = glm::translate(Mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                 glm::scale(Mat4(1.0f), local_scale_);
  // Going through the parent refreshes its stale ancestors first, so a fresh object never sits
  // under a stale one. mark_world_stale depends on that when it stops early.
  world_ = parent_ ? parent_->world_matrix() * m : m;
  world_stale_ = false;
  return world_;
}

Vec3 Object::position() const {
  if (!parent_) return local_position_;
  return Vec3(parent_->world_matrix() * Vec4(local_position_, 1.0f));
}

Quat Object::rotation() const {
  // Multiplies rotations up the chain rather than extracting one from the world matrix, where
  // scale is mixed in.
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Object::set_position(const Vec3& p) {
  // Undoes the parent's whole matrix, scale included: under an unrotated parent at x = 10 with
  // scale 2, world x = 14 is stored as local x = 2.
  local_position_ = parent_ ? Vec3(glm::inverse(parent_->world_matrix()) * Vec4(p, 1.0f)) : p;
  touch_transform();
}

void Object::set_rotation(const Quat& q) {
  local_rotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  touch_transform();
}

void Object::set_transform_from_body(const Vec3& p, const Quat& q) {
  // The ordinary setters raise both counters, so these are saved and put back afterwards; the
  // stale marks remain, and world matrices still follow the body.
  const uint32_t changes = transform_changes_;
  const uint64_t moves = scene_->outside_moves_;
  set_position(p);
  set_rotation(q);
  transform_changes_ = changes;
  scene_->outside_moves_ = moves;
}

void Object::set_name(std::string name) {
  name_ = std::move(name);
  ++scene_->structure_epoch_;  // lookups by name keep an index of the names
}

Component& Object::add_component(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Appending keeps the slots held by existing ComponentRefs valid, and the returned reference
  // survives later growth of the list because each component is allocated separately.
  components_.push_back(std::move(component));
  ++scene_->structure_epoch_;
  return *components_.back();
}

}  // namespace pf

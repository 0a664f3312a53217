#pragma once
// A loaded scene: its objects (by handle, by name, by path), their lifecycle, its timed sequences
// and its own systems (such as the physics world).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/system_set.hpp"

namespace pf {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int build_index);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  // The scene's name ("GamePlay") and its place in the build list (-1 when not listed).
  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }
  // A number no other scene of the process has had; handles name their scene by it.
  uint64_t serial() const { return serial_; }
  // The scene of that serial while it exists, or null once it has ended.
  static Scene* alive(uint64_t serial);

  // A new, active object at the root or under a parent; its components come later.
  Object& create_object(std::string name, Object* parent = nullptr);
  // Marks an object for destruction at the end of the frame; it goes then with everything below it
  // at that moment (an object moved out from under it before then stays).
  void destroy(Object& object);
  // Creates (and enables) the components of an object's hierarchy that are active and not yet created.
  void awaken(Object& root);

  // The object behind a handle's index and generation, or null.
  Object* object_at(uint32_t index, uint32_t generation) const;
  // The first active object (in scene order) with that name, or at that path ("menu/button").
  ObjectRef find(std::string_view name_or_path) const;
  // The same, including inactive objects.
  Object* find_any(std::string_view name_or_path) const;
  // Root objects in scene order.
  const std::vector<Object*>& roots() const { return roots_; }
  // Every object, depth first in scene order, into a reused list.
  void collect(std::vector<Object*>& out) const;
  // The same list, kept by the scene until its structure epoch changes. Valid until then only: a
  // caller that lets components run while it walks the list takes a copy.
  const std::vector<Object*>& objects() const;
  // Calls f(Object&) on every object, depth first in scene order, until f returns true; true when
  // it did. Nothing is allocated; f must not add, remove or move objects in the hierarchy.
  template <class F>
  bool visit(F&& f) const {
    for (Object* root : roots_)
      if (visit_below(*root, f)) return true;
    return false;
  }

  // Frame step 4: start components not yet started, then every active component's frame step.
  void update_components();
  // Frame step 5: resume timed sequences whose wait is over.
  void resume_sequences();
  // The GUI pass: every active, started component's on_gui; `before_each` (when given) runs just
  // before each of them, so the GUI can give every component a fresh state.
  void gui_pass(const std::function<void(Component&)>& before_each = {});
  // Frame step 8: removes the objects marked for destruction.
  void remove_destroyed();
  // Removes at once an object whose components were never created (a file that failed to build).
  void discard_unbuilt(Object& object);
  // Calls the named operation on every component of the active object of that name; false when not sent.
  bool send_message(std::string_view object_name, std::string_view operation);

  SequenceScheduler& sequences() { return sequences_; }
  // The scene's own systems (the physics world, ...).
  SystemSet& systems() { return systems_; }

  // Objects alive.
  size_t object_count() const { return live_; }
  // Grows whenever an object is created, removed, moved to another parent, activated or
  // deactivated, renamed, or given a component: lists of objects or components gathered at the
  // same epoch are still complete and in scene order.
  uint64_t structure_epoch() const { return structure_epoch_; }
  // Grows whenever an object's transform is changed other than by its physics body (by a
  // component, a script, a clip, a new parent).
  uint64_t outside_moves() const { return outside_moves_; }

 private:
  friend class Object;
  template <class F>
  static bool visit_below(Object& o, F& f) {
    if (f(o)) return true;
    for (Object* child : o.children())
      if (visit_below(*child, f)) return true;
    return false;
  }
  void remove_subtree(Object* o);
  void free_subtree(Object* o);

  Engine* engine_;
  std::string name_;
  int build_index_;
  uint64_t serial_;
  struct Slot {
    std::unique_ptr<Object> object;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<Object*> roots_;
  std::vector<ObjectRef> pending_destroy_;  // handles: a marked object may go with an earlier one
  uint64_t structure_epoch_ = 1;
  uint64_t outside_moves_ = 0;
  // objects(), as gathered at `walk_epoch_` (the structure epoch).
  mutable std::vector<Object*> walk_;
  mutable uint64_t walk_epoch_ = 0;
  // The objects of each name, in the order of objects(), as at `names_epoch_` (names change only
  // with the structure epoch): lookups by name or path ask it instead of walking the scene.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  mutable std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> by_name_;
  mutable uint64_t names_epoch_ = 0;
  // The objects named `name` in scene order; null for none.
  const std::vector<Object*>* named(std::string_view name) const;
  // Copies of it for a frame step and a GUI pass, which components may change while they run.
  std::vector<Object*> update_walk_, gui_walk_;
  // The frame step's work between changes of structure: the epoch at which the step last looked
  // for components to start (a component becomes one to start only with a new epoch: it is created
  // when its object is made or activated, and is started once its object is active), and the
  // components with a frame step of their own, in scene order, as they were at `steppers_epoch_`.
  uint64_t starts_epoch_ = 0;
  struct Stepper {
    Object* object;
    Component* component;
  };
  std::vector<Stepper> steppers_;
  uint64_t steppers_epoch_ = 0;
  size_t live_ = 0;
  SequenceScheduler sequences_;
  SystemSet systems_;
};

}  // namespace pf

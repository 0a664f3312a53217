#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, transform and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object_ref.hpp"

namespace pf {

class Component;
class Scene;
class Engine;

class Object {
 public:
  Object(Scene& scene, uint32_t index, uint32_t generation, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The object's name, as scenes and lookups know it.
  const std::string& name() const { return name_; }
  void set_name(std::string name);
  // The object's tag ("Untagged" unless the scene gives one).
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }

  // The object's own active flag.
  bool active_self() const { return active_self_; }
  // True when the object and all its parents are active: only then do its components run.
  bool active_in_hierarchy() const;
  // Sets the own flag; components whose object becomes active or inactive in the hierarchy are told.
  void set_active(bool active);
  // Sets the own flag of an object still being built, before any of its components is created.
  void set_active_unbuilt(bool active);

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Moves the object under another parent (null: the scene root), keeping its world transform.
  // Refuses (false, with an error line naming both) a parent that is the object itself or one of
  // its descendants, which would cut the subtree off the scene in a loop.
  bool set_parent(Object* parent);
  // A child by name, or a descendant by a path of names ("panel/button"); null when absent.
  Object* find_child(std::string_view path) const;
  // The path from the scene root ("selectionmenu/player").
  std::string path() const;

  // Local transform, relative to the parent.
  const Vec3& local_position() const { return local_position_; }
  const Quat& local_rotation() const { return local_rotation_; }
  const Vec3& local_scale() const { return local_scale_; }
  void set_local_position(const Vec3& p);
  void set_local_rotation(const Quat& q);
  void set_local_scale(const Vec3& s);
  // World transform.
  Vec3 position() const;
  Quat rotation() const;
  Mat4 world_matrix() const;
  void set_position(const Vec3& p);
  void set_rotation(const Quat& q);
  // World rotation as Euler angles in degrees.
  Vec3 euler_angles() const { return euler_degrees_from_quat(rotation()); }
  void set_euler_angles(const Vec3& degrees) { set_rotation(quat_from_euler_degrees(degrees)); }
  // Counts every change of this object's transform made from outside the physics step.
  uint32_t transform_changes() const { return transform_changes_; }
  // Sets the world transform from a physics body without counting it as an outside change.
  void set_transform_from_body(const Vec3& p, const Quat& q);

  // Components in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Adds a component (used by the scene loader); the component is not yet created.
  Component& add_component(std::unique_ptr<Component> component);
  // The first component of type T on this object, or null.
  template <class T>
  T* get_component() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  ObjectRef ref() const;
  // True while the object, or one of its parents, is marked for destruction at the end of the
  // frame: it goes then, with whatever is below it at that moment.
  bool destroy_pending() const;

 private:
  friend class Scene;
  void notify_activation(bool was_active);
  void touch_transform();
  void mark_world_stale();

  Scene* scene_;
  uint32_t index_;
  uint32_t generation_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool destroy_marked_ = false;  // destroy() was called on this object itself
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec3 local_position_{0.0f};
  Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 local_scale_{1.0f};
  uint32_t transform_changes_ = 0;
  // The world matrix as last computed, valid until its own transform or a parent's changes (or it
  // is put under another parent). A stale object's descendants are all stale, so marking one stale
  // stops at a descendant that already is.
  mutable Mat4 world_{1.0f};
  mutable bool world_stale_ = true;
  // Whether it and all its parents are active, as last worked out, valid while the scene's
  // structure epoch is the same (every switch and every new parent changes it).
  mutable bool active_cached_ = false;
  mutable uint64_t active_epoch_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace pf

#pragma once
// The base of every component, engine or game: the moments at which the engine calls it.

#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/object_ref.hpp"

namespace pf {

class Object;
class Scene;
class Engine;
class Sequence;
struct TypeInfo;

// What a collision-began event tells each of the two objects.
struct Collision {
  ObjectRef other;            // the other object (the one holding its collider's body)
  std::string other_tag;      // its tag at the moment of the contact
  Vec3 relative_velocity{0};  // velocity of this body relative to the other, world units per second
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Created: once, when the object is first active in the hierarchy, after every field is set (siblings
  // exist).
  virtual void on_create() {}
  // Started: once, before the component's first frame step.
  virtual void on_start() {}
  // Each frame, while the object is active in the hierarchy, in scene order.
  virtual void on_update() {}
  // Each GUI pass, while the object is active, between the GUI frame's begin and end.
  virtual void on_gui() {}
  // The object became active in the hierarchy (also right after creation).
  virtual void on_enable() {}
  // The object stopped being active in the hierarchy (also before destruction).
  virtual void on_disable() {}
  // The object is about to be removed at the end of the frame (engine components leave their systems).
  virtual void on_destroy() {}
  // The pointer moved over the object's screen image or collider.
  virtual void on_pointer_enter() {}
  // The pointer left the object's screen image or collider.
  virtual void on_pointer_exit() {}
  // The primary button went down over the object.
  virtual void on_pointer_down() {}
  // The primary button went up after a press that began over the object, wherever the pointer is.
  virtual void on_pointer_up() {}
  // A collider entered this object's trigger volume (after a physics step).
  virtual void on_trigger_enter(Component& /*collider*/) {}
  // A collider left this object's trigger volume (after a physics step); destruction never reports one.
  virtual void on_trigger_exit(Component& /*collider*/) {}
  // This object's body began touching another body (once per new contact pair, after a physics step).
  virtual void on_collision_enter(const Collision& /*collision*/) {}

  // The object this component is attached to.
  Object& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  // The registered type (its scene name, fields and operations).
  const TypeInfo& type() const { return *type_; }
  // False for a component made outside the type registry (tests make some by hand).
  bool has_type() const { return type_ != nullptr; }
  const std::string& type_name() const;

  // Starts a timed sequence owned by this component: its first step runs now, up to its first wait.
  void start(Sequence sequence);
  // Sends a message by name to the components of the active object found by that name.
  void send_message(std::string_view object_name, std::string_view operation) const;
  // The active object of that name or path, or an empty handle.
  ObjectRef find(std::string_view name_or_path) const;
  // Writes a line to the game's diagnostic log.
  void log(std::string_view line) const;

  bool created() const { return created_; }
  bool started() const { return started_; }

 private:
  friend class Object;
  friend class Scene;
  friend class TypeRegistry;
  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace pf

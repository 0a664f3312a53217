#pragma once
// Weak handles to scene objects and components: a scene serial, an index and a generation, never a
// raw pointer. A handle to a destroyed object, or to any object of a scene that has ended, reads as empty.

#include <cstdint>

namespace pf {

class Object;
class Component;
class Scene;

// Says, in a debug line naming the caller's file and line, that a step was skipped because its
// handle was empty; defined in object.cpp. (The callers' places come from __builtin_FILE and
// __builtin_LINE, which every compiler the game builds with has, unlike std::source_location.)
void log_empty_handle(const char* kind, const char* file, int line);

// A weak handle to a scene object. It has no `->`: an object may be gone by the time a handle is
// read, so every use says what happens then, through `get()` tested for null or through `use()`.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const Scene* scene, uint32_t index, uint32_t generation);

  // The object, or null once it has been destroyed (or for an empty handle).
  Object* get() const;
  // True while the object exists.
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const = default;
  // Calls f(Object&) while the object exists; for an empty handle nothing is done and a debug line
  // names the caller. True when f ran.
  template <class F>
  bool use(F&& f, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const {
    Object* o = get();
    if (!o) {
      log_empty_handle("object", file, line);
      return false;
    }
    f(*o);
    return true;
  }

  uint32_t index() const { return index_; }
  uint32_t generation() const { return generation_; }

 private:
  uint64_t scene_ = 0;  // the scene's serial (0: none), looked up among the scenes alive
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Finds the component at a slot of an object; defined in object.cpp.
Component* component_at(Object* object, uint32_t slot);

// A weak handle to a component of type T: its object and its place among the object's components.
// Like ObjectRef it has no `->`; read it through `get()` tested for null, or through `use()`.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(ObjectRef object, uint32_t slot) : object_(object), slot_(slot) {}

  // The component, or null once its object has been destroyed.
  T* get() const { return static_cast<T*>(component_at(object_.get(), slot_)); }
  explicit operator bool() const { return get() != nullptr; }
  // Calls f(T&) while the component exists; for an empty handle nothing is done and a debug line
  // names the caller. True when f ran.
  template <class F>
  bool use(F&& f, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const {
    T* c = get();
    if (!c) {
      log_empty_handle("component", file, line);
      return false;
    }
    f(*c);
    return true;
  }
  // The object holding the component.
  const ObjectRef& object() const { return object_; }
  uint32_t slot() const { return slot_; }

 private:
  ObjectRef object_;
  uint32_t slot_ = 0;
};

}  // namespace pf

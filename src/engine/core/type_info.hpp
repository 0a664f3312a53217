#pragma once
// Registered component types: their scene name, a factory, declared fields and message operations.
// A component class declares both once, in a static describe function next to its fields:
//   static void describe(Describer<set_socre>& d) { d.field("no", &set_socre::no); d.op("destroy_pin",
//   &set_socre::destroy_pin); }

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/sequence.hpp"

namespace pf {

// One declared field: its scene key, how to set it from a file and how to write its value.
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, const FieldContext*)> read;
  std::function<Json(const Component&)> write;
};

// One operation reachable by a message.
struct OpInfo {
  std::string name;
  std::function<void(Component&)> call;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // Called after the fields of a file have been set; may throw DataError to reject the values.
  std::function<void(Component&)> fields_applied;
  // Whether the type has a frame step and a GUI pass of its own: the loop calls neither on the many
  // components that keep the base's empty ones.
  bool steps = true;
  bool draws_gui = true;
  // Whether the type has a pointer moment of its own (enter, exit, down or up): a pick that can
  // reach no object with one has nobody to tell.
  bool takes_pointer = true;

  const FieldInfo* field(std::string_view field_name) const;
  const OpInfo* op(std::string_view op_name) const;
};

// Collects the fields and operations of component type T.
template <class T>
class Describer {
 public:
  explicit Describer(TypeInfo& info) : info_(info) {}

  // A field set from scene files and shown in the state dump under its own name.
  template <class V>
  Describer& field(std::string name, V T::*member) {
    info_.fields.push_back(FieldInfo{std::move(name),
                                     [member](Component& c, const Json& j, const FieldContext* ctx) {
                                       FieldCodec<V>::read(static_cast<T&>(c).*member, j, ctx);
                                     },
                                     [member](const Component& c) {
                                       return Json(FieldCodec<V>::write(static_cast<const T&>(c).*member));
                                     }});
    return *this;
  }
  // An operation a message can call by name.
  Describer& op(std::string name, void (T::*fn)()) {
    info_.ops.push_back(OpInfo{std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  // An operation returning a timed sequence: a message starts it on the component.
  Describer& op(std::string name, Sequence (T::*fn)()) {
    info_.ops.push_back(OpInfo{std::move(name), [fn](Component& c) { c.start((static_cast<T&>(c).*fn)()); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
concept Describable = requires(Describer<T>& d) {
  T::describe(d);
};

template <class T>
concept ValidatesFields = requires(T& t) {
  t.fields_applied();
};

// Every component type the program knows, by scene name.
class TypeRegistry {
 public:
  // Registers component type T under its scene name (which may hold a space).
  template <std::derived_from<Component> T>
  TypeInfo& add(std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->make = [] { return std::make_unique<T>(); };
    if constexpr (Describable<T>) {
      Describer<T> d(*info);
      T::describe(d);
    }
    if constexpr (ValidatesFields<T>)
      info->fields_applied = [](Component& c) { static_cast<T&>(c).fields_applied(); };
    // &T::on_update names Component's own member unless T or a base between declares one.
    info->steps = !std::is_same_v<decltype(&T::on_update), void (Component::*)()>;
    info->draws_gui = !std::is_same_v<decltype(&T::on_gui), void (Component::*)()>;
    using Moment = void (Component::*)();
    info->takes_pointer = !std::is_same_v<decltype(&T::on_pointer_enter), Moment> ||
                          !std::is_same_v<decltype(&T::on_pointer_exit), Moment> ||
                          !std::is_same_v<decltype(&T::on_pointer_down), Moment> ||
                          !std::is_same_v<decltype(&T::on_pointer_up), Moment>;
    auto& ref = *info;
    types_[ref.name] = std::move(info);
    return ref;
  }
  // The type of a scene name, or null.
  const TypeInfo* find(std::string_view name) const;
  // A new, not yet created component of a registered type; null for an unknown name.
  std::unique_ptr<Component> make(std::string_view name) const;
  // Every registered name, sorted.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

}  // namespace pf

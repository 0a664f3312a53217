#pragma once
// Class-wide values: one value of a component class for the whole process, surviving scene loads.
// Each remembers its value at load so tests can put every class-wide value back between cases.
//   static inline ClassValue<bool> gameRunning{"TimeController.gameRunning", true};

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.hpp"

namespace pf {

// The untyped face of a class-wide value, for the state dump and the script.
class ClassValueBase {
 public:
  explicit ClassValueBase(std::string name);
  virtual ~ClassValueBase();
  ClassValueBase(const ClassValueBase&) = delete;
  ClassValueBase& operator=(const ClassValueBase&) = delete;

  // "Owner.value", as the dump and `set class` name it.
  const std::string& name() const { return name_; }
  // The current value as in a data file.
  virtual Json to_json() const = 0;
  // Sets the value from a data-file value (an enumerator by name); throws DataError when it does not fit.
  virtual void from_json(const Json& j) = 0;
  // Puts the value back to its value at load.
  virtual void reset() = 0;

  // Every class-wide value of the program, in the order they were made.
  static const std::vector<ClassValueBase*>& all();
  // The value of that name, or null.
  static ClassValueBase* find(std::string_view name);
  // Puts every class-wide value back to its value at load.
  static void reset_all();

 private:
  std::string name_;
};

template <class T>
class ClassValue final : public ClassValueBase {
 public:
  ClassValue(std::string name, T at_load)
      : ClassValueBase(std::move(name)), value_(at_load), at_load_(at_load) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }
  ClassValue& operator=(const T& v) {
    value_ = v;
    return *this;
  }

  Json to_json() const override { return Json(FieldCodec<T>::write(value_)); }
  void from_json(const Json& j) override { FieldCodec<T>::read(value_, j, nullptr); }
  void reset() override { value_ = at_load_; }

 private:
  T value_;
  T at_load_;
};

}  // namespace pf

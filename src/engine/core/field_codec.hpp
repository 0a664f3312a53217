#pragma once
// How each kind of component field is read from a data file and written back (for the state dump).
// Integers, floats, booleans, texts, named enumerations, vectors, arrays, object and component
// references, asset names and optional values.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/data_error.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/object_ref.hpp"

namespace pf {

using Json = nlohmann::json;

// What a field needs while a file is read: objects by name or path, and the asset folder.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The object a file names (within the instance being built first, then the scene), or null.
  virtual Object* resolve_object(std::string_view name_or_path) const = 0;
  // The asset folder, or null when assets are not checked.
  virtual const AssetLookup* assets() const = 0;
};

template <class V, class = void>
struct FieldCodec;

// A float as a JSON number that prints in its shortest form (0.1, not 0.10000000149011612).
Json float_json(float v);

// The type of a JSON value in words, for messages.
inline std::string json_kind(const Json& j) {
  return j.type_name();
}

// A JSON value as text for a message, cut short when long (a message stays one readable line); a
// value from a script may hold text that is not UTF-8.
std::string json_text(const Json& j);

[[noreturn]] inline void field_type_error(const char* wanted, const Json& j) {
  throw DataError(std::string("expected ") + wanted + ", found " + json_kind(j) + " " + json_text(j));
}

template <>
struct FieldCodec<int32_t> {
  static void read(int32_t& v, const Json& j, const FieldContext*) {
    if (j.is_number_integer()) {
      const auto n = j.get<int64_t>();
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        throw DataError("integer out of range: " + json_text(j));
      v = static_cast<int32_t>(n);
      return;
    }
    if (j.is_number_unsigned()) throw DataError("integer out of range: " + json_text(j));
    field_type_error("an integer", j);
  }
  static Json write(int32_t v) { return v; }
};

// A JSON number as a float; one beyond a float's range is refused rather than read as infinite.
float float_of(const Json& j);

template <>
struct FieldCodec<float> {
  static void read(float& v, const Json& j, const FieldContext*) {
    if (!j.is_number()) field_type_error("a number", j);
    v = float_of(j);
  }
  static Json write(float v) { return float_json(v); }
};

template <>
struct FieldCodec<bool> {
  static void read(bool& v, const Json& j, const FieldContext*) {
    if (j.is_boolean()) {
      v = j.get<bool>();
      return;
    }
    if (j.is_string() && (j == "True" || j == "False")) {
      v = j == "True";
      return;
    }
    field_type_error("true or false", j);
  }
  static Json write(bool v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void read(std::string& v, const Json& j, const FieldContext*) {
    if (!j.is_string()) field_type_error("a text", j);
    v = j.get<std::string>();
  }
  static Json write(const std::string& v) { return v; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<NamedEnum<E>>> {
  static void read(E& v, const Json& j, const FieldContext*) {
    if (!j.is_string()) field_type_error("an enumerator name", j);
    if (!value_of(j.get<std::string>(), v)) {
      std::string names;
      for (const auto& e : enum_names(E{})) names += (names.empty() ? "" : ", ") + std::string(e.name);
      throw DataError("unknown enumerator \"" + j.get<std::string>() + "\" (one of " + names + ")");
    }
  }
  static Json write(E v) { return std::string(name_of(v)); }
};

template <int N>
struct VecCodec {
  template <class V>
  static void read(V& v, const Json& j, const FieldContext*) {
    if (!j.is_array() || j.size() != N)
      throw DataError("expected an array of " + std::to_string(N) + " numbers, found " + json_text(j));
    for (int i = 0; i < N; ++i) {
      if (!j[i].is_number()) throw DataError("expected numbers, found " + json_text(j));
      v[i] = float_of(j[i]);
    }
  }
  template <class V>
  static Json write(const V& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(float_json(v[i]));
    return a;
  }
};
template <>
struct FieldCodec<Vec2> : VecCodec<2> {};
template <>
struct FieldCodec<Vec3> : VecCodec<3> {};
template <>
struct FieldCodec<Vec4> : VecCodec<4> {};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(std::vector<T>& v, const Json& j, const FieldContext* ctx) {
    if (!j.is_array()) field_type_error("an array", j);
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::read(out[i], j[i], ctx);
      } catch (const DataError& e) {
        throw DataError("element " + std::to_string(i) + ": " + e.what());
      }
    }
    v = std::move(out);
  }
  static Json write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::write(e));
    return a;
  }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static void read(std::array<T, N>& v, const Json& j, const FieldContext* ctx) {
    if (!j.is_array() || j.size() != N)
      throw DataError("expected an array of " + std::to_string(N) + " elements, found " + json_text(j));
    for (size_t i = 0; i < N; ++i) {
      try {
        FieldCodec<T>::read(v[i], j[i], ctx);
      } catch (const DataError& e) {
        throw DataError("element " + std::to_string(i) + ": " + e.what());
      }
    }
  }
  static Json write(const std::array<T, N>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::write(e));
    return a;
  }
};

// A value a file may leave out: null (or absence) means "not given", and the component decides
// what that means (an automatic value, typically).
template <class T>
struct FieldCodec<std::optional<T>> {
  static void read(std::optional<T>& v, const Json& j, const FieldContext* ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    T value{};
    FieldCodec<T>::read(value, j, ctx);
    v = std::move(value);
  }
  static Json write(const std::optional<T>& v) { return v ? Json(FieldCodec<T>::write(*v)) : Json(nullptr); }
};

// Reads an object named in a file; null in the file gives an empty reference.
Object* read_object_name(const Json& j, const FieldContext* ctx);

template <>
struct FieldCodec<ObjectRef> {
  static void read(ObjectRef& v, const Json& j, const FieldContext* ctx) {
    Object* o = read_object_name(j, ctx);
    v = o ? o->ref() : ObjectRef{};
  }
  static Json write(const ObjectRef& v) {
    const Object* o = v.get();
    return o ? Json(o->path()) : Json(nullptr);
  }
};

template <class T>
struct FieldCodec<ComponentRef<T>> {
  static void read(ComponentRef<T>& v, const Json& j, const FieldContext* ctx) {
    Object* o = read_object_name(j, ctx);
    if (!o) {
      v = {};
      return;
    }
    const auto& comps = o->components();
    for (uint32_t i = 0; i < comps.size(); ++i)
      if (dynamic_cast<T*>(comps[i].get())) {
        v = ComponentRef<T>(o->ref(), i);
        return;
      }
    throw DataError("object \"" + o->path() + "\" has no component of the type this field needs");
  }
  static Json write(const ComponentRef<T>& v) {
    const Object* o = v ? v.object().get() : nullptr;
    return o ? Json(o->path()) : Json(nullptr);
  }
};

template <AssetKind K>
struct FieldCodec<AssetRef<K>> {
  static void read(AssetRef<K>& v, const Json& j, const FieldContext* ctx) {
    if (j.is_null()) {
      v.name.clear();
      return;
    }
    if (!j.is_string()) field_type_error("an asset name", j);
    const auto name = j.get<std::string>();
    if (ctx && ctx->assets() && !name.empty())
      if (std::string problem = ctx->assets()->problem(K, name); !problem.empty()) throw DataError(problem);
    v.name = name;
  }
  static Json write(const AssetRef<K>& v) { return v.empty() ? Json(nullptr) : Json(v.name); }
};

// Reads `key` of a JSON object through the field codecs when it is there. A value that does not fit
// throws DataError naming the key after `where` ("setting ", "settings \"fog\" ", or nothing).
template <class V>
void read_json_key(const Json& j, const char* key, V& out, const char* where = "") {
  if (!j.contains(key)) return;
  try {
    FieldCodec<V>::read(out, j[key], nullptr);
  } catch (const DataError& e) {
    throw DataError(std::string(where) + "\"" + key + "\": " + e.what());
  }
}

}  // namespace pf

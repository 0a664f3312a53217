#pragma once
// An object as it stands, written in the form of a scene file's object (name, tag, active flag,
// local transform, components with every declared field, children), so it can be built again.

#include <nlohmann/json.hpp>

#include "engine/core/object.hpp"

namespace pf {

// The object and its descendants in scene-file form; an object reference is written as its path.
nlohmann::json object_json(const Object& object);

}  // namespace pf

#pragma once
// A declared field of a component on an object, read as a scene file writes it.

#include <nlohmann/json.hpp>

namespace pf {

class Object;

// The field `field` of the first component of type `type` on `o`, as JSON; null when there is no
// object, no such component or no such field.
nlohmann::json field_of(const Object* o, const char* type, const char* field);

}  // namespace pf

/*
 * Searches the components in order and lets the field's own type information write the value, so
 * callers need only names, not the component's class.
 */
#include "tools/component_field.hpp"

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

nlohmann::json field_of(const Object* o, const char* type, const char* field) {
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (c->type_name() == type)
      if (const FieldInfo* f = c->type().field(field)) return f->write(*c);
  return nullptr;
}

}  // namespace pf

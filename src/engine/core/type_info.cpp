/*
 * Finds registered types and their fields and operations by exact name, and builds components
 * linked to their type.
 */
#include "engine/core/type_info.hpp"

namespace pf {

const FieldInfo* TypeInfo::field(std::string_view field_name) const {
  // With duplicate names, the one declared first wins.
  for (const auto& f : fields)
    if (f.name == field_name) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view op_name) const {
  for (const auto& o : ops)
    if (o.name == op_name) return &o;
  return nullptr;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Component> TypeRegistry::make(std::string_view name) const {
  const TypeInfo* info = find(name);
  if (!info) return nullptr;
  auto c = info->make();
  // The factory leaves this unset; without it the scene would assume a frame step and a GUI pass.
  c->type_ = info;
  return c;
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : types_) out.push_back(name);
  return out;
}

}  // namespace pf

#pragma once
// Registers the tools' components: the screenshot key.

namespace pf {

class TypeRegistry;

void register_tools_components(TypeRegistry& types);

}  // namespace pf

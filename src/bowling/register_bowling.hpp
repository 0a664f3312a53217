#pragma once
// Registers the bowling match components: set_socre, Deactivate, set straight ball.

namespace pf {

class TypeRegistry;

void register_bowling_components(TypeRegistry& types);

}  // namespace pf

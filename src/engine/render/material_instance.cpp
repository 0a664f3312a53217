/*
 * Stores the texture override in the owning renderer; an empty reference brings back the
 * material's own.
 */
#include "engine/render/material_instance.hpp"

#include "engine/render/mesh_renderer.hpp"

namespace pf {

void MaterialInstance::set_main_texture(const TextureRef& t) {
  owner_.texture = t;
}

TextureRef MaterialInstance::main_texture() const {
  return owner_.effective_material().texture;
}

}  // namespace pf

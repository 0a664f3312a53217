/*
 * Declares a renderer's data fields, validates them, and lays its overrides over the shared
 * material. The merged material is built anew on each call, so a changed override shows the next
 * time it is asked for.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/data_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/lathe.hpp"
#include "engine/render/material_library.hpp"

namespace pf {

void MeshRenderer::describe(Describer<MeshRenderer>& d) {
  d.field("mesh", &MeshRenderer::mesh)
      .field("lathe_profile", &MeshRenderer::lathe_profile)
      .field("segments", &MeshRenderer::segments)
      .field("material", &MeshRenderer::material)
      .field("color", &MeshRenderer::color)
      .field("texture", &MeshRenderer::texture)
      .field("emission", &MeshRenderer::emission)
      .field("cast_shadows", &MeshRenderer::cast_shadows)
      .field("receive_shadows", &MeshRenderer::receive_shadows);
}

// The material library of the renderer's engine; absent in bare unit tests.
static MaterialLibrary* library_of(const Component& c) {
  return c.engine().systems().find<MaterialLibrary>();
}

void MeshRenderer::fields_applied() {
  // The two sides are equal when both are empty or both are given, so one test covers both
  // mistakes.
  if (mesh.empty() == lathe_profile.empty())
    throw DataError("give either \"mesh\" (a built-in mesh) or \"lathe_profile\", not both or neither");
  if (!lathe_profile.empty())
    if (auto problem = lathe_problem(lathe_profile, segments); !problem.empty()) throw DataError(problem);
  // An unset override skips its check, as the material's own value was checked when its file was
  // parsed.
  if (color)
    for (int i = 0; i < 4; ++i)
      if (!((*color)[i] >= 0 && (*color)[i] <= 1))
        throw DataError("\"color\" values must be between 0 and 1");
  if (emission)
    for (int i = 0; i < 3; ++i)
      if (!((*emission)[i] >= 0 && (*emission)[i] <= 16))
        throw DataError("\"emission\" values must be between 0 and 16");
}

void MeshRenderer::set_material(const MaterialRef& m) {
  material = m;
  // Only the texture override is dropped; colour and emission overrides carry over to the new
  // material.
  texture = {};
}

Material MeshRenderer::effective_material() const {
  MaterialLibrary* lib = library_of(*this);
  // This must be a copy: the library's material is shared by the renderers that name it, and
  // writing overrides into it would change them all.
  Material m = lib ? lib->get(material.name) : MaterialLibrary::fallback();
  if (color) m.color = *color;
  // Empty means not set here, so an override can swap the material's texture but not remove it.
  if (!texture.empty()) m.texture = texture;
  if (emission) m.emission = *emission;
  return m;
}

}  // namespace pf

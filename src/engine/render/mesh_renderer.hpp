#pragma once
// Draws a mesh on its object with a material, lit by the scene's lights, casting and receiving
// shadows. The mesh is a built-in name (see built_in_meshes.hpp) or a custom lathe profile.

#include <optional>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_instance.hpp"

namespace pf {

class MeshRenderer : public Component {
 public:
  static void describe(Describer<MeshRenderer>& d);

  MeshRef mesh;                     // a built-in mesh; leave empty when lathe_profile is given
  std::vector<Vec2> lathe_profile;  // a custom lathe: [radius, y] points from bottom to top, object units
  int32_t segments = 24;            // steps around a custom lathe, 3..256
  MaterialRef material;             // materials/NAME.json; empty: plain white
  std::optional<Vec4> color;        // when set, replaces the material's colour (sRGB RGBA, 0..1)
  TextureRef texture;               // when set, replaces the material's main texture (see material_instance)
  std::optional<Vec3> emission;     // when set, replaces the material's emission (sRGB, 0..16): a glow
  bool cast_shadows = true;         // drawn into the shadow map
  bool receive_shadows = true;      // darkened where a shadow falls on it

  // Rejects a renderer with neither or both of mesh and lathe_profile, a bad profile, or a material
  // file that cannot be read.
  void fields_applied();

  // Replaces the renderer's material; the texture set through the old material's instance goes with it.
  void set_material(const MaterialRef& m);
  // This renderer's own copy of its material.
  MaterialInstance& material_instance() { return instance_; }
  // The material this renderer draws with: its material (plain white when it has none or it
  // cannot be read) with the renderer's own colour and texture put in.
  Material effective_material() const;

 private:
  MaterialInstance instance_{*this};
};

}  // namespace pf

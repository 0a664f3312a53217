#pragma once
// A renderer's own copy of its material: changes made through it show on that renderer only, and
// what they do not change stays as the shared material has it.

#include "engine/core/asset_ref.hpp"

namespace pf {

class MeshRenderer;

class MaterialInstance {
 public:
  explicit MaterialInstance(MeshRenderer& owner) : owner_(owner) {}

  // Sets the main texture of this renderer's material; colour, shininess and the rest stay.
  void set_main_texture(const TextureRef& texture);
  // The main texture this renderer draws with: its own when set, else its material's.
  TextureRef main_texture() const;

 private:
  MeshRenderer& owner_;
};

}  // namespace pf

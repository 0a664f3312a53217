#pragma once
// Names of assets held by component fields: textures, sounds, materials, templates, clips, meshes.

#include <string>
#include <string_view>

namespace pf {

// The kinds of asset a field can name.
enum class AssetKind { Texture, Sound, Material, Template, Clip, Mesh, Font, Skin };

// A field holding an asset by name; empty when the scene gives none.
template <AssetKind K>
struct AssetRef {
  static constexpr AssetKind kind = K;
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AssetRef&) const = default;
};

using TextureRef = AssetRef<AssetKind::Texture>;
using SoundRef = AssetRef<AssetKind::Sound>;
using MaterialRef = AssetRef<AssetKind::Material>;
using TemplateRef = AssetRef<AssetKind::Template>;
using ClipRef = AssetRef<AssetKind::Clip>;
using MeshRef = AssetRef<AssetKind::Mesh>;
using SkinRef = AssetRef<AssetKind::Skin>;  // a GUI skin (skins/NAME.json)

// Answers whether an asset of a kind exists; the data layer implements it over the asset folder.
class AssetLookup {
 public:
  virtual ~AssetLookup() = default;
  // True when an asset of this kind and name can be loaded.
  virtual bool has(AssetKind kind, std::string_view name) const = 0;
};

// The word used for a kind in messages ("texture", "sound", ...).
const char* asset_kind_name(AssetKind kind);

}  // namespace pf

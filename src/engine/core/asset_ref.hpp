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

// The word used for a kind in messages ("texture", "sound", ...).
const char* asset_kind_name(AssetKind kind);

// Answers whether an asset of a kind exists; the data layer implements it over the asset folder.
class AssetLookup {
 public:
  virtual ~AssetLookup() = default;
  // True when an asset of this kind and name can be loaded.
  virtual bool has(AssetKind kind, std::string_view name) const = 0;
  // Why the asset cannot be used (missing, or a data file that is broken), or empty when it can.
  virtual std::string problem(AssetKind kind, std::string_view name) const {
    if (has(kind, name)) return {};
    return std::string("no ") + asset_kind_name(kind) + " named \"" + std::string(name) + "\"";
  }
};

}  // namespace pf

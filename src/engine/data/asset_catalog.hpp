#pragma once
// The asset folders: where textures, sounds, music, materials, templates, clips, scenes and fonts
// are found by name. Folders are searched in order, so a test can put its fixtures first.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/system_set.hpp"

namespace pf {

class AssetCatalog : public AssetLookup, public System {
 public:
  explicit AssetCatalog(std::vector<std::filesystem::path> roots);

  // AssetLookup: a file of that kind and name exists in some folder, or the name is built in.
  bool has(AssetKind kind, std::string_view name) const override;
  // The file of an asset, or nothing (built-in names have no file).
  std::optional<std::filesystem::path> file(AssetKind kind, std::string_view name) const;
  // The file of a scene by name ("GamePlay" is scenes/GamePlay.json) or a path to a JSON file.
  std::optional<std::filesystem::path> scene_file(std::string_view name_or_path) const;
  // The build list (scenes/build.json): scene names by build index.
  const std::vector<std::string>& build_list() const { return build_list_; }
  // The build index of a scene name, or -1.
  int build_index(std::string_view scene) const;
  // Names that exist without a file (procedural meshes, ...).
  void add_built_in(AssetKind kind, std::string name);
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

 private:
  std::vector<std::filesystem::path> roots_;
  std::vector<std::string> build_list_;
  std::set<std::pair<AssetKind, std::string>, std::less<>> built_in_;
};

}  // namespace pf

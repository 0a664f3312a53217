#pragma once
// The asset folders: where textures, sounds, music, materials, templates, clips, scenes and fonts
// are found by name. Folders are searched in order, so a test can put its fixtures first.
// A kind of data file (clips, materials, skins, templates) can have a check, so that a scene
// naming a broken one fails to load, naming its field; bad data met later in the run (a clip or
// a skin asked for by name) is reported here too, and the run stops on it.

#include <filesystem>
#include <functional>
#include <map>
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
  // AssetLookup: missing, or what the kind's check says of its file (checked once per name).
  std::string problem(AssetKind kind, std::string_view name) const override;
  // Reads a file of a kind the way its loader does; throws DataError naming the file.
  using Check = std::function<void(const std::filesystem::path& file)>;
  // Sets the check of a kind's files.
  void set_check(AssetKind kind, Check check) { checks_[kind] = std::move(check); }
  // Bad data met during the run, after the scene loaded: the first report is kept, for the run to
  // stop on and say.
  void report_bad_data(const std::string& what) const;
  // The first bad data reported, or empty.
  const std::string& bad_data() const { return bad_data_; }
  // Why the build list cannot be used, or empty.
  const std::string& build_list_problem() const { return build_list_problem_; }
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
  std::map<AssetKind, Check> checks_;
  mutable std::map<std::pair<AssetKind, std::string>, std::string, std::less<>> checked_;  // problem by asset
  mutable std::string bad_data_;
  std::string build_list_problem_;
};

}  // namespace pf

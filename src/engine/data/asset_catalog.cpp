#include "engine/data/asset_catalog.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/field_codec.hpp"
#include "engine/data/data_file.hpp"

namespace pf {

namespace fs = std::filesystem;

// Folder and extensions of each kind of asset under an asset root.
struct KindPlace {
  const char* folder;
  const char* ext;
  const char* second_folder;  // sounds are also looked for among the music
};

static KindPlace place_of(AssetKind kind) {
  switch (kind) {
    case AssetKind::Texture: return {"textures", ".png", nullptr};
    case AssetKind::Sound: return {"sounds", ".wav", "music"};
    case AssetKind::Material: return {"materials", ".json", nullptr};
    case AssetKind::Template: return {"templates", ".json", nullptr};
    case AssetKind::Clip: return {"clips", ".json", nullptr};
    case AssetKind::Mesh: return {"meshes", ".json", nullptr};
    case AssetKind::Font: return {"fonts", ".ttf", nullptr};
    case AssetKind::Skin: return {"skins", ".json", nullptr};
  }
  return {"", "", nullptr};
}

// Asset names are plain names: no folders, no way out of the asset root.
static bool plain_name(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return name != "." && name != "..";
}

AssetCatalog::AssetCatalog(std::vector<fs::path> roots) : roots_(std::move(roots)) {
  for (const auto& root : roots_) {
    const fs::path list = root / "scenes" / "build.json";
    std::error_code ec;
    if (!fs::exists(list, ec)) continue;
    try {
      build_list_ = load_data_file(list, [](const nlohmann::json& j) {
        check_keys(j, {"scenes"});
        std::vector<std::string> names;
        read_json_key(j, "scenes", names);
        return names;
      });
    } catch (const DataError& e) {
      // Said once, by whoever loads a scene by the list (the run's one line).
      build_list_problem_ = e.what();
      spdlog::debug("data: {}", build_list_problem_);
    }
    break;
  }
}

void AssetCatalog::add_built_in(AssetKind kind, std::string name) { built_in_.emplace(kind, std::move(name)); }

std::optional<fs::path> AssetCatalog::file(AssetKind kind, std::string_view name) const {
  if (!plain_name(name)) return std::nullopt;
  const KindPlace p = place_of(kind);
  for (const auto& root : roots_) {
    for (const char* folder : {p.folder, p.second_folder}) {
      if (!folder) continue;
      fs::path f = root / folder / (std::string(name) + p.ext);
      std::error_code ec;
      if (fs::is_regular_file(f, ec)) return f;
    }
  }
  return std::nullopt;
}

bool AssetCatalog::has(AssetKind kind, std::string_view name) const {
  if (built_in_.count(std::pair<AssetKind, std::string>(kind, std::string(name)))) return true;
  return file(kind, name).has_value();
}

std::string AssetCatalog::problem(AssetKind kind, std::string_view name) const {
  if (built_in_.count(std::pair<AssetKind, std::string>(kind, std::string(name)))) return {};
  const auto f = file(kind, name);
  if (!f) return AssetLookup::problem(kind, name);
  const auto check = checks_.find(kind);
  if (check == checks_.end()) return {};
  auto key = std::pair<AssetKind, std::string>(kind, std::string(name));
  if (auto it = checked_.find(key); it != checked_.end()) return it->second;
  std::string problem;
  try {
    check->second(*f);
  } catch (const DataError& e) {
    problem = e.what();
  }
  return checked_.emplace(std::move(key), std::move(problem)).first->second;
}

void AssetCatalog::report_bad_data(const std::string& what) const {
  // The run stops on it and says it in its one line; here it is only noted for a debug log.
  spdlog::debug("data: {}", what);
  if (bad_data_.empty()) bad_data_ = what;
}

std::optional<fs::path> AssetCatalog::scene_file(std::string_view name_or_path) const {
  if (plain_name(name_or_path))
    for (const auto& root : roots_) {
      fs::path f = root / "scenes" / (std::string(name_or_path) + ".json");
      std::error_code ec;
      if (fs::is_regular_file(f, ec)) return f;
    }
  // A fixture given by its path (tests and tools).
  fs::path direct(name_or_path);
  std::error_code ec;
  if (direct.extension() == ".json" && fs::is_regular_file(direct, ec)) return direct;
  return std::nullopt;
}

int AssetCatalog::build_index(std::string_view scene) const {
  for (size_t i = 0; i < build_list_.size(); ++i)
    if (build_list_[i] == scene) return static_cast<int>(i);
  return -1;
}

}  // namespace pf

#include "engine/gui/skin_library.hpp"

#include <spdlog/spdlog.h>

#include <fstream>

#include "engine/core/data_error.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf {

static std::unique_ptr<gui::Skin> read_skin(const AssetCatalog* catalog, const std::string& name) {
  const auto file = catalog ? catalog->file(AssetKind::Skin, name) : std::nullopt;
  if (!file) {
    spdlog::error("no skin named \"{}\": the built-in look is used", name);
    return nullptr;
  }
  std::ifstream in(*file);
  try {
    const auto j = nlohmann::json::parse(in);
    return std::make_unique<gui::Skin>(gui::Skin::from_json(j));
  } catch (const nlohmann::json::parse_error& e) {
    spdlog::error("{}: {}; the built-in look is used", file->string(), e.what());
  } catch (const DataError& e) {
    spdlog::error("{}: {}; the built-in look is used", file->string(), e.what());
  }
  return nullptr;
}

const gui::Skin* SkinLibrary::get(std::string_view name) {
  if (auto it = skins_.find(name); it != skins_.end()) return it->second.get();
  std::string key(name);
  auto skin = read_skin(catalog_, key);
  return skins_.emplace(std::move(key), std::move(skin)).first->second.get();
}

}  // namespace pf

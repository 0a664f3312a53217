#include "engine/gui/skin_library.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/data_error.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf {

static std::unique_ptr<gui::Skin> read_skin(const AssetCatalog* catalog, const std::string& name) {
  const auto file = catalog ? catalog->file(AssetKind::Skin, name) : std::nullopt;
  if (!file) {
    spdlog::error("no skin named \"{}\": the built-in look is used", name);
    return nullptr;
  }
  try {
    return std::make_unique<gui::Skin>(gui::Skin::read_file(*file));
  } catch (const DataError& e) {
    // A skin a scene names is checked when it loads; one asked for only now stops the run here.
    catalog->report_bad_data(e.what());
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

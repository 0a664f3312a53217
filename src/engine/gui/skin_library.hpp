#pragma once
// Skin files by name (skins/NAME.json), read on first use and kept. A missing file is logged once,
// a broken one reported to the catalogue as bad data, which stops the run; either gives no skin.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/skin.hpp"

namespace pf {

class AssetCatalog;

class SkinLibrary {
 public:
  // Where skin files are looked for.
  void start(const AssetCatalog* catalog) { catalog_ = catalog; }
  // The skin of that name, or null.
  const gui::Skin* get(std::string_view name);

 private:
  const AssetCatalog* catalog_ = nullptr;
  std::map<std::string, std::unique_ptr<gui::Skin>, std::less<>> skins_;  // null for one that failed
};

}  // namespace pf

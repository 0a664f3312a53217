#pragma once
// The clips of a run by name: each clip file is read and checked once, on first use. A missing clip
// is logged once; a broken clip file is reported to the catalogue as bad data, which stops the run.
// Either stays unusable.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/clip.hpp"

namespace pf {

class AssetCatalog;

class ClipLibrary {
 public:
  // The clip of that name from the asset folders, or null (reported once) when it cannot be used.
  const Clip* get(const AssetCatalog* catalog, std::string_view name);

 private:
  std::map<std::string, std::unique_ptr<const Clip>, std::less<>> clips_;  // null: failed
};

}  // namespace pf

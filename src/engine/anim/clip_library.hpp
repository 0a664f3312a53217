#pragma once
// The clips of a run by name: each clip file is read and checked once, on first use. A clip that
// cannot be used is reported once, with its file and what is wrong, and stays unusable.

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

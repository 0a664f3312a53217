/*
 * Loads each material on its first request and keeps the outcome, failures included, so later
 * edits to a file go unseen. Both lookups share one entry per name, whichever runs first.
 */
#include "engine/render/material_library.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/data_error.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf {

const Material& MaterialLibrary::fallback() {
  static const Material plain;
  return plain;
}

MaterialLibrary::Entry& MaterialLibrary::entry(const std::string& name) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  Entry e;
  const auto file = catalog_.file(AssetKind::Material, name);
  if (!file) {
    e.problem = "no material named \"" + name + "\" (materials/" + name + ".json)";
  } else {
    try {
      e.material = read_material_file(*file);
    } catch (const DataError& err) {
      e.problem = err.what();
    }
  }
  // A failed entry holds a copy of the fallback, so get can return its material either way.
  if (!e.problem.empty()) e.material = fallback();
  // Map nodes do not move on insertion, so references already handed out stay valid.
  return entries_.emplace(name, std::move(e)).first->second;
}

const Material& MaterialLibrary::get(const std::string& name) {
  if (name.empty()) return fallback();
  Entry& e = entry(name);
  // problem() may have loaded the entry without logging, so a flag decides, not the first load.
  if (!e.problem.empty() && !e.logged) {
    spdlog::error("material: {}; drawing plain white instead", e.problem);
    e.logged = true;
  }
  return e.material;
}

const std::string& MaterialLibrary::problem(const std::string& name) {
  static const std::string none;
  if (name.empty()) return none;
  return entry(name).problem;
}

}  // namespace pf

#include "engine/anim/clip_library.hpp"

#include <spdlog/spdlog.h>

#include "engine/anim/clip_parser.hpp"
#include "engine/core/data_error.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf {

const Clip* ClipLibrary::get(const AssetCatalog* catalog, std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  std::unique_ptr<const Clip> clip;
  const auto file = catalog ? catalog->file(AssetKind::Clip, name) : std::nullopt;
  if (!file) {
    spdlog::error("animation: no clip named \"{}\" (clips/{}.json in the asset folders); it does not play",
                  name, name);
  } else {
    try {
      clip = std::make_unique<const Clip>(read_clip_file(*file));
    } catch (const DataError& e) {
      // A clip the scene names is checked when it loads; one asked for only now stops the run here.
      catalog->report_bad_data(e.what());
    }
  }
  const Clip* result = clip.get();
  clips_.emplace(std::string(name), std::move(clip));
  return result;
}

}  // namespace pf

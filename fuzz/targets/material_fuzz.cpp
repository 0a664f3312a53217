// Material files through the material library: a file is either a material or a problem reported
// by name, with the plain material drawn instead.
#include <cstddef>
#include <cstdint>

#include "engine/data/asset_catalog.hpp"
#include "engine/render/material_library.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pf::fuzz::quiet();
  pf::fuzz::write_input("materials/fuzz.json", data, size);
  const pf::AssetCatalog catalog({pf::fuzz::scratch()});
  pf::MaterialLibrary library(catalog);
  library.get("fuzz");
  library.problem("fuzz");
  return 0;
}

// Skin files through the skin library: a file is either a skin or reported and left out.
#include <cstddef>
#include <cstdint>

#include "engine/data/asset_catalog.hpp"
#include "engine/gui/skin_library.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pf::fuzz::quiet();
  pf::fuzz::write_input("skins/fuzz.json", data, size);
  const pf::AssetCatalog catalog({pf::fuzz::scratch()});
  pf::SkinLibrary library;
  library.start(&catalog);
  library.get("fuzz");
  return 0;
}

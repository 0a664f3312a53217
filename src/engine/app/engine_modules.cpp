#include "engine/app/engine_modules.hpp"

#include <iostream>

#include "engine/app/runtime.hpp"
#include "engine/core/core_components.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/render/render_setup.hpp"

namespace pf {

void register_engine_components(TypeRegistry& types) {
  register_core_components(types);
  register_render_components(types);
}

void install_modules(Runtime& runtime) {
  runtime.add_installer([](Runtime& r) {
    // Mesh names, materials and lighting settings are checked the same way with or without a window.
    install_render_data(r.engine(), r.assets());
    if (!r.engine().has_display()) return;
    std::string error;
    if (!install_renderer(r.engine(), r.assets(), error)) {
      std::cerr << "pinfall: the renderer cannot start: " << error << "\n";
      r.stop(kExitNoDisplay);
    }
  });
}

}  // namespace pf

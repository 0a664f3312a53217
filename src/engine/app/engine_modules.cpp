#include "engine/app/engine_modules.hpp"

#include <iostream>
#include <memory>

#include "engine/anim/anim_components.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/anim/clip_parser.hpp"
#include "engine/app/runtime.hpp"
#include "engine/audio/audio_components.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/core_components.hpp"
#include "engine/data/asset_catalog.hpp"
#include "engine/gui/gui_components.hpp"
#include "engine/gui/gui_module.hpp"
#include "engine/gui/skin.hpp"
#include "engine/physics/physics_components.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/render/render_setup.hpp"

namespace pf {

void register_engine_components(TypeRegistry& types) {
  register_core_components(types);
  register_render_components(types);
  register_audio_components(types);
  register_anim_components(types);
  register_physics_components(types);
  register_gui_components(types);
}

void install_engine_modules(Runtime& runtime) {
  Engine& engine = runtime.engine();
  // A scene naming a broken clip or skin fails to load, naming the field that names it.
  runtime.assets().set_check(AssetKind::Clip, [](const std::filesystem::path& f) { read_clip_file(f); });
  runtime.assets().set_check(AssetKind::Skin,
                             [](const std::filesystem::path& f) { gui::Skin::read_file(f); });
  // Module order is frame order within a stage: physics first; the 3D pass draws before screen
  // images, labels and the GUI, which draw over it.
  engine.add_module(std::make_unique<PhysicsModule>());
  engine.add_module(std::make_unique<AnimationModule>());
  engine.add_module(std::make_unique<AudioSystem>(AudioSystem::device_wanted(!runtime.options().headless)));
  // Mesh names, materials and lighting settings are checked the same way with or without a window.
  install_render_data(engine, runtime.assets());
  if (engine.has_display()) {
    std::string error;
    if (!install_renderer(engine, runtime.assets(), runtime.data_folder(), error)) {
      std::cerr << "pinfall: the renderer cannot start: " << error << "\n";
      runtime.stop(kExitNoDisplay);
    }
  }
  engine.add_module(std::make_unique<GuiModule>(engine.has_display(), /*lays_out_without_gl=*/false,
                                                runtime.data_folder()));
}

}  // namespace pf

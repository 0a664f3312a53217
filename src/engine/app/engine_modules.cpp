#include "engine/app/engine_modules.hpp"

#include <memory>

#include "engine/anim/anim_components.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/app/runtime.hpp"
#include "engine/audio/audio_components.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/core_components.hpp"

namespace pf {

void register_engine_components(TypeRegistry& types) {
  register_core_components(types);
  register_audio_components(types);
  register_anim_components(types);
}

void install_engine_modules(Runtime& runtime) {
  Engine& engine = runtime.engine();
  // Module order is frame order within a stage: animation before audio, drawing last.
  engine.add_module(std::make_unique<AnimationModule>());
  engine.add_module(std::make_unique<AudioSystem>(AudioSystem::device_wanted(!runtime.options().headless)));
}

}  // namespace pf

/*
 * Makes the sound source component known to the type registry by name.
 */
#include "engine/audio/audio_components.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

void register_audio_components(TypeRegistry& registry) {
  registry.add<AudioSource>("AudioSource");
}

}  // namespace pf

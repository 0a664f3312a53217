#pragma once
// Registration of the audio components.

namespace pf {

class TypeRegistry;

// Registers AudioSource under its scene name "AudioSource".
void register_audio_components(TypeRegistry& registry);

}  // namespace pf

#pragma once
// One play request as the state dump shows it.

#include <cstdint>
#include <string>

namespace pf {

// How a sound was asked for.
enum class PlayKind { Play, OneShot, Music };

// The dump's word for a kind: "play", "one_shot" or "music".
const char* play_kind_name(PlayKind kind);

struct SoundRequest {
  uint64_t frame = 0;  // the engine frame of the request
  std::string object;  // path of the object whose source asked
  std::string clip;    // the sound's asset name
  PlayKind kind = PlayKind::Play;
  float volume = 1;  // the source's volume times the one-shot's, 0..1
};

}  // namespace pf

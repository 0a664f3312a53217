#include "engine/audio/silent_backend.hpp"

#include "engine/audio/wav_length.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace pf {

// The length of a sound that SDL's WAV reader must decode to tell (a compressed WAV).
static std::optional<double> decoded_seconds(const std::filesystem::path& file, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  // SDL's own WAV reader, the one SDL2_mixer uses for WAV files, so both backends accept the same files.
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(data);
  const int frame_bytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (spec.freq <= 0 || frame_bytes <= 0) {
    error = "no sample rate or channels";
    return std::nullopt;
  }
  return static_cast<double>(bytes) / frame_bytes / spec.freq;
}

std::optional<int> SilentBackend::load(const std::filesystem::path& file, std::string& error) {
  // Plain samples are not read at all: their header tells the length.
  const WavLength wav = read_wav_length(file);
  std::optional<double> seconds;
  if (wav.kind == WavLength::Kind::Plain)
    seconds = wav.seconds;
  else if (wav.kind == WavLength::Kind::Other)
    seconds = decoded_seconds(file, error);
  else
    error = wav.error;
  if (!seconds) return std::nullopt;
  lengths_.push_back(*seconds);
  return static_cast<int>(lengths_.size() - 1);
}

VoiceId SilentBackend::play(int sound, float, bool loop) {
  const double length = lengths_.at(static_cast<size_t>(sound));
  const VoiceId id = next_++;
  // A sound too short to hear still counts as playing until the next frame.
  voices_.push_back({id, length, length, loop});
  return id;
}

VoiceId SilentBackend::play_music(int sound, float volume) {
  stop(music_);
  music_ = play(sound, volume, true);
  return music_;
}

void SilentBackend::stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentBackend::playing(VoiceId voice) const {
  return voice != 0 &&
         std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void SilentBackend::advance(float seconds) {
  for (Voice& v : voices_) {
    v.seconds_left -= seconds;
    if (v.loop && v.length > 0 && v.seconds_left <= 0)
      v.seconds_left = v.length + std::fmod(v.seconds_left, v.length);
  }
  std::erase_if(voices_, [](const Voice& v) { return v.seconds_left <= 0; });
}

}  // namespace pf

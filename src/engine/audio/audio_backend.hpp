#pragma once
// What the audio system asks of a sound output: load sounds, start and stop voices. A voice is one
// sound playing once, looping, or as the music (of which there is one at a time).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pf {

// Identifies one start of a sound; 0 is no voice. Never reused, so a stale id reads as stopped.
using VoiceId = uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // What the sound goes to, for the log ("silent", "SDL2_mixer on disk", ...).
  virtual std::string name() const = 0;
  // True when the sound is mixed by SDL (a real device, or SDL's disk or dummy driver).
  virtual bool mixes() const = 0;
  // Loads a sound file: its index for play(), or nothing with `error` saying why.
  virtual std::optional<int> load(const std::filesystem::path& file, std::string& error) = 0;
  // Loads a sound to be played as the music: streamed from its file where the backend can, rather
  // than held whole in memory. Its index is for play_music(), apart from load()'s.
  virtual std::optional<int> load_music(const std::filesystem::path& file, std::string& error) {
    return load(file, error);
  }
  // Starts a sound at a volume (0..1), once or looping; 0 when no voice could be had.
  virtual VoiceId play(int sound, float volume, bool loop) = 0;
  // Starts a music (of load_music) looping, replacing the music playing.
  virtual VoiceId play_music(int sound, float volume) = 0;
  // Stops a voice; a voice that already ended is left alone.
  virtual void stop(VoiceId voice) = 0;
  // True while the voice sounds.
  virtual bool playing(VoiceId voice) const = 0;
  // Changes the volume (0..1) of a voice that sounds.
  virtual void set_volume(VoiceId voice, float volume) = 0;
  // Scales every voice (0..1): the game's sound switch.
  virtual void set_master_volume(float volume) = 0;
  // Voices sounding now.
  virtual int voices_playing() const = 0;
  // The frame's unscaled seconds passed; a backend without a device of its own keeps time by them.
  virtual void advance(float seconds) = 0;
};

}  // namespace pf

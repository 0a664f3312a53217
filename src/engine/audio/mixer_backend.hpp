#pragma once
// Sound through SDL2_mixer: one mixing channel per voice; the music streams from its file on
// SDL_mixer's music track (a few minutes of it would be megabytes held whole), its voice kept under
// channel 0, which no sound is given. The channels are only ever asked (is it playing, which voice
// started it); SDL_mixer calls nothing back, so a source that ends with its object leaves no
// callback behind.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;
struct _Mix_Music;
using Mix_Music = _Mix_Music;

namespace pf {

class MixerBackend final : public AudioBackend {
 public:
  // Opens SDL audio and the mixer on SDL's chosen driver (SDL_AUDIODRIVER, else the first that
  // works); when that fails and the dummy driver was not what was asked, on SDL's dummy driver.
  // Null (after one info line) when neither opens.
  static std::unique_ptr<MixerBackend> open();
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  // AudioBackend: see audio_backend.hpp.
  std::string name() const override;
  bool mixes() const override { return true; }
  std::optional<int> load(const std::filesystem::path& file, std::string& error) override;
  std::optional<int> load_music(const std::filesystem::path& file, std::string& error) override;
  VoiceId play(int sound, float volume, bool loop) override;
  VoiceId play_music(int sound, float volume) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void set_volume(VoiceId voice, float volume) override;
  void set_master_volume(float volume) override;
  int voices_playing() const override;
  void advance(float) override {}

 private:
  explicit MixerBackend(std::string driver);
  VoiceId start(int channel, int sound, float volume, int loops);
  int channel_of(VoiceId voice) const;
  bool grow_channels();

  std::string driver_;
  // The music track's volume: the music's own times the master volume, which SDL_mixer leaves to us.
  void apply_music_volume() const;

  std::vector<Mix_Chunk*> chunks_;  // owned; freed when the mixer closes
  std::vector<Mix_Music*> musics_;  // owned; freed when the mixer closes
  float music_volume_ = 1, master_volume_ = 1;
  std::vector<VoiceId> channels_;   // the voice each channel was last started for
  VoiceId next_ = 1;
  bool channels_exhausted_logged_ = false;
};

}  // namespace pf

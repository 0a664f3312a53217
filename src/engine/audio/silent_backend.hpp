#pragma once
// The backend of headless runs and of machines where no sound can be mixed: sounds are read as far
// as their length needs (a WAV's header, or all of a compressed one, so a broken file is found as
// with a device) and voices last as long as their sound would, on a clock driven by the frames,
// so a headless run sees the same is-playing answers every time.

#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace pf {

class SilentBackend final : public AudioBackend {
 public:
  // AudioBackend: see audio_backend.hpp.
  std::string name() const override { return "silent"; }
  bool mixes() const override { return false; }
  std::optional<int> load(const std::filesystem::path& file, std::string& error) override;
  VoiceId play(int sound, float volume, bool loop) override;
  VoiceId play_music(int sound, float volume) override;
  void stop(VoiceId voice) override;
  bool playing(VoiceId voice) const override;
  void set_volume(VoiceId, float) override {}
  void set_master_volume(float) override {}
  int voices_playing() const override { return static_cast<int>(voices_.size()); }
  void advance(float seconds) override;

 private:
  struct Voice {
    VoiceId id;
    double seconds_left;  // of this pass through the sound
    double length;        // seconds of the sound
    bool loop;
  };
  std::vector<double> lengths_;  // seconds of each loaded sound
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  VoiceId music_ = 0;
};

}  // namespace pf

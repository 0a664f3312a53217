#pragma once
// The engine's audio: loads sounds by name (once, on first use), starts and stops voices for the
// audio sources, keeps the music to one stream, and records every play request for the state
// dump ("sounds"), whether or not the sound can be heard.

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_request.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/module.hpp"

namespace pf {

class Object;

class AudioSystem final : public Module {
 public:
  // With `want_device`, sounds go through SDL2_mixer (SDL_AUDIODRIVER, else SDL's first working
  // driver, else SDL's dummy driver); without it, or when no driver opens, they are silent.
  // A device is opened on a thread of its own while the window and the scene get ready (finding
  // none can take a tenth of a second); the first thing that needs it waits for it.
  explicit AudioSystem(bool want_device);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Whether a run should ask for a device: a window run does; a headless one only when
  // SDL_AUDIODRIVER names a driver (the disk driver of a test that listens to the output).
  static bool device_wanted(bool has_window);

  // Where the sound goes ("silent", "SDL2_mixer on the disk driver", ...).
  std::string backend_name() const { return backend().name(); }
  // True when SDL mixes the sound (a device, or SDL's disk or dummy driver).
  bool mixes() const { return backend().mixes(); }

  // Records a request of `source`'s object and starts the clip at a volume (0..1): once, looping,
  // or (kind Music) as the one music stream, looping. 0 when the clip cannot be loaded.
  VoiceId play(const Object& source, const SoundRef& clip, float volume, PlayKind kind, bool loop);
  // Stops a voice (an ended or unknown one is left alone).
  void stop(VoiceId voice);
  // True while the voice sounds.
  bool is_playing(VoiceId voice) const { return backend().playing(voice); }
  // Changes a sounding voice's volume (0..1).
  void set_volume(VoiceId voice, float volume) { backend().set_volume(voice, volume); }
  // Scales every sound (0..1): the game's sound switch.
  void set_master_volume(float volume);
  float master_volume() const { return master_volume_; }
  // Voices sounding now.
  int voices_playing() const { return backend().voices_playing(); }
  // Requests not yet taken by a dump.
  const std::vector<SoundRequest>& requests() const { return requests_; }

  // Module: the silent backend's clock follows the frames' unscaled time.
  void begin_frame(Scene& scene) override;
  // Module: adds the requests since the previous dump to "sounds".
  void dump(nlohmann::json& dump) override;

 private:
  std::optional<int> sound(const Object& source, const std::string& name);
  // The backend, once opened (waiting for the opening thread the first time).
  AudioBackend& backend() const;

  mutable std::future<std::unique_ptr<AudioBackend>> opening_;
  mutable std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::optional<int>, std::less<>> sounds_;  // loaded, or failed (logged once)
  std::vector<SoundRequest> requests_;
  float master_volume_ = 1;
};

}  // namespace pf

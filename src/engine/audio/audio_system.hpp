#pragma once
// The engine's audio: loads sounds by name (once, on first use), starts and stops voices for the
// audio sources, keeps the music to one stream, and records every play request for the state
// dump ("sounds"), whether or not the sound can be heard.

#include <functional>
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

class AssetCatalog;
class Object;

class AudioSystem final : public Module {
 public:
  // With `want_device`, sounds go through SDL2_mixer (SDL_AUDIODRIVER, else SDL's first working
  // driver, else SDL's dummy driver); without it, or when no driver opens, they are silent.
  // A device is opened on a thread of its own once the first frame is on screen (finding none can
  // take a tenth of a second, and loading SDL2_mixer and its codecs holds the dynamic loader, which
  // the window's GL set-up needs too). Sounds asked for meanwhile are held and start, in order, at
  // the first frame that finds it open, so no frame waits for it; only the questions about the
  // output itself (backend_name, mixes, voices_playing) wait, starting the opening if need be.
  explicit AudioSystem(bool want_device);
  // When the opening thread starts: at once, or at the frame after the first.
  enum class OpenWhen { Now, AfterFirstFrame };
  // Opens the output with `open_device` on a thread of its own, as above (none: silent).
  explicit AudioSystem(std::function<std::unique_ptr<AudioBackend>()> open_device, OpenWhen when = OpenWhen::Now);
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
  // True while the voice sounds (a held one counts as sounding).
  bool is_playing(VoiceId voice) const;
  // Changes a sounding voice's volume (0..1).
  void set_volume(VoiceId voice, float volume);
  // Scales every sound (0..1): the game's sound switch.
  void set_master_volume(float volume);
  float master_volume() const { return master_volume_; }
  // Voices sounding now.
  int voices_playing() const { return backend().voices_playing(); }
  // True once the device's opening has ended (at once without a device); held sounds have started.
  bool open() const;
  // Requests not yet taken by a dump.
  const std::vector<SoundRequest>& requests() const { return requests_; }

  // Module: starts the held sounds once the device is open; the silent backend's clock follows the
  // frames' unscaled time.
  void begin_frame(Scene& scene) override;
  // Module: adds the requests since the previous dump to "sounds".
  void dump(nlohmann::json& dump) override;

 private:
  // A sound asked for while the device opens.
  struct Held {
    VoiceId id;  // kHeld | serial
    const AssetCatalog* catalog;
    std::string clip;
    float volume;
    PlayKind kind;
    bool loop;
  };
  // Held voices' ids have the top bit set, which no backend's ids reach.
  static constexpr VoiceId kHeld = VoiceId{1} << 63;

  // The backend's sound (or, with `music`, its music) of a name, loaded on first use.
  std::optional<int> sound(const AssetCatalog* catalog, const std::string& name, bool music) const;
  VoiceId start(const AssetCatalog* catalog, const std::string& clip, float volume, PlayKind kind,
                bool loop) const;
  // The backend, once opened (waiting for the opening thread the first time), with the held sounds started.
  AudioBackend& backend() const;
  // Takes the opened backend and starts the held sounds.
  void take_backend() const;
  // The backend's voice of an id, which may be a held voice's.
  VoiceId voice_of(VoiceId voice) const;
  Held* held(VoiceId voice) const;
  // Starts the opening thread, once.
  void start_opening() const;

  mutable std::function<std::unique_ptr<AudioBackend>()> open_device_;  // until the opening starts
  mutable std::future<std::unique_ptr<AudioBackend>> opening_;
  mutable std::unique_ptr<AudioBackend> backend_;
  mutable std::vector<Held> held_;
  mutable std::map<VoiceId, VoiceId> started_;  // held id -> the backend's voice it became
  VoiceId next_held_ = 1;
  // Loaded, or failed (logged once); filled by whichever call first needs a sound, held ones included.
  mutable std::map<std::string, std::optional<int>, std::less<>> sounds_, musics_;
  std::vector<SoundRequest> requests_;
  float master_volume_ = 1;
};

}  // namespace pf

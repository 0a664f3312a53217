/*
 * Plays sounds through a backend that may still be opening on another thread. Until it is taken
 * over, play() queues requests in held_ under ids marked with kHeld, and stop(), set_volume() and
 * is_playing() work on that queue. take_backend() then starts what is left and notes in started_
 * which real voice each held id became, so callers keep using the id they were given. Requests are
 * also recorded for dump(), whether or not they are heard.
 */
#include "engine/audio/audio_system.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/audio/mixer_backend.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf {

// A long unattended run must not grow without bound when nobody dumps.
static constexpr size_t kMaxRequestsKept = 20000;

const char* play_kind_name(PlayKind kind) {
  switch (kind) {
    case PlayKind::Play:
      return "play";
    case PlayKind::OneShot:
      return "one_shot";
    case PlayKind::Music:
      return "music";
  }
  return "play";
}

// A mixer that cannot be opened also ends in the silent backend, so the result is never null.
static std::unique_ptr<AudioBackend> make_backend(bool want_device) {
  if (want_device) {
    if (auto mixer = MixerBackend::open()) return mixer;
  } else {
    spdlog::info("audio: no sound device for this run; sounds are recorded, not heard");
  }
  return std::make_unique<SilentBackend>();
}

// Without a device an empty function is passed on, which the other constructor takes as the sign
// to make the silent backend at once.
AudioSystem::AudioSystem(bool want_device)
    : AudioSystem(want_device ? std::function([] { return make_backend(true); })
                              : std::function<std::unique_ptr<AudioBackend>()>(),
                  OpenWhen::AfterFirstFrame) {}

AudioSystem::AudioSystem(std::function<std::unique_ptr<AudioBackend>()> open_device, OpenWhen when)
    : open_device_(std::move(open_device)) {
  if (!open_device_) {
    backend_ = make_backend(false);
    return;
  }
  if (when == OpenWhen::Now) start_opening();
}

void AudioSystem::start_opening() const {
  // The opener is moved out when the thread starts, so together with these checks the device is
  // opened at most once however often this is called.
  if (opening_.valid() || backend_ || !open_device_) return;
  opening_ = std::async(std::launch::async, [open = std::exchange(open_device_, {})] {
    auto backend = open();
    SDL_TLSCleanup();  // SDL keeps an error buffer for every thread that calls it; this one ends here
    return backend;
  });
}

AudioSystem::~AudioSystem() {
  if (opening_.valid()) opening_.wait();  // the mixer is closed on this thread, after its opening
}

// May block: when no backend is there yet, this waits for the device to finish opening. open() is
// the way to ask without waiting.
AudioBackend& AudioSystem::backend() const {
  if (!backend_) take_backend();
  return *backend_;
}

// Order matters here. The opening must be under way before get(), which needs a valid future;
// backend_ must be set before start(), whose backend() call would otherwise come back in here; and
// the master volume goes first so that no held sound starts at the wrong level. A held sound that
// cannot be loaded is noted as voice 0.
void AudioSystem::take_backend() const {
  start_opening();
  backend_ = opening_.get();
  backend_->set_master_volume(master_volume_);
  for (const Held& h : std::exchange(held_, {})) started_[h.id] = start(h.catalog, h.clip, h.volume, h.kind, h.loop);
}

bool AudioSystem::open() const {
  if (backend_) return true;
  // A wait of zero seconds only polls, so a frame is not held up by a slow device.
  if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  take_backend();
  return true;
}

// Ids without the kHeld bit are the backend's own and pass through. A held id that was stopped
// before the device opened has no entry and becomes 0, no voice.
VoiceId AudioSystem::voice_of(VoiceId voice) const {
  if (!(voice & kHeld)) return voice;
  const auto it = started_.find(voice);
  return it == started_.end() ? 0 : it->second;
}

// The pointer leads into held_ and is good only until that list next changes.
AudioSystem::Held* AudioSystem::held(VoiceId voice) const {
  for (Held& h : held_)
    if (h.id == voice) return &h;
  return nullptr;
}

// A non-empty SDL_AUDIODRIVER asks for a device even in a run without a window.
bool AudioSystem::device_wanted(bool has_window) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return has_window || (driver && *driver);
}

std::optional<int> AudioSystem::sound(const AssetCatalog* catalog, const std::string& name, bool music) const {
  // Music and plain sounds have separate caches because the backend numbers them apart; the same
  // name may be loaded once as each.
  auto& cache = music ? musics_ : sounds_;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // Decided once per name: a sound that cannot be had is reported once, not on every play.
  std::optional<int> loaded;
  const auto file = catalog ? catalog->file(AssetKind::Sound, name) : std::nullopt;
  if (!file) {
    spdlog::error(
        "audio: no sound named \"{}\" (sounds/{}.wav or music/{}.wav in the asset folders); it plays nothing",
        name, name, name);
  } else {
    std::string why;
    loaded = music ? backend().load_music(*file, why) : backend().load(*file, why);
    if (!loaded) spdlog::error("audio: {}: not a usable sound ({}); it plays nothing", file->string(), why);
  }
  cache.emplace(name, loaded);
  return loaded;
}

VoiceId AudioSystem::start(const AssetCatalog* catalog, const std::string& clip, float volume, PlayKind kind,
                           bool loop) const {
  const auto s = sound(catalog, clip, kind == PlayKind::Music);
  if (!s) return 0;
  // `loop` is not passed for music, which the backend always loops.
  return kind == PlayKind::Music ? backend().play_music(*s, volume) : backend().play(*s, volume, loop);
}

VoiceId AudioSystem::play(const Object& source, const SoundRef& clip, float volume, PlayKind kind,
                          bool loop) {
  if (clip.empty()) return 0;
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Dropping the older half at once, 10000 of 20000 entries, keeps the costly shift of the vector
  // to one in every 10000 requests.
  if (requests_.size() >= kMaxRequestsKept)
    requests_.erase(requests_.begin(), requests_.begin() + kMaxRequestsKept / 2);
  requests_.push_back({source.engine().time().frame, source.path(), clip.name, kind, volume});
  const auto* catalog = source.engine().systems().find<AssetCatalog>();
  if (open()) return start(catalog, clip.name, volume, kind, loop);
  // A missing file is known without the device and reported now; the sound is read once it is open.
  const auto& cache = kind == PlayKind::Music ? musics_ : sounds_;
  // Calling sound() here does not wait for the device: with no file it reports the error and
  // returns before it reaches backend().
  if (!cache.contains(clip.name) && !(catalog && catalog->file(AssetKind::Sound, clip.name))) {
    sound(catalog, clip.name, kind == PlayKind::Music);  // says so, once
    return 0;
  }
  if (cache.contains(clip.name) && !cache.at(clip.name)) return 0;
  // One music at a time, as the backend keeps it.
  if (kind == PlayKind::Music) std::erase_if(held_, [](const Held& h) { return h.kind == PlayKind::Music; });
  // The kHeld bit sets these ids apart from the backend's, and the counter keeps them distinct.
  // The catalog is kept as a pointer and used again when the device opens, so it has to live until
  // then.
  held_.push_back({kHeld | next_held_++, catalog, clip.name, volume, kind, loop});
  return held_.back().id;
}

void AudioSystem::stop(VoiceId voice) {
  if (voice == 0) return;
  if (voice & kHeld && !backend_) {
    // Taken off the queue, the sound never starts once the device opens.
    std::erase_if(held_, [voice](const Held& h) { return h.id == voice; });
    return;
  }
  if (const VoiceId v = voice_of(voice)) backend().stop(v);
}

bool AudioSystem::is_playing(VoiceId voice) const {
  // A queued sound counts as playing before it is heard, so AudioSource does not prune a one-shot
  // that is still waiting.
  if (voice & kHeld && !backend_) return held(voice) != nullptr;
  const VoiceId v = voice_of(voice);
  return v != 0 && backend().playing(v);
}

void AudioSystem::set_volume(VoiceId voice, float volume) {
  if (voice & kHeld && !backend_) {
    // The new level is stored with the request and used when the sound starts.
    if (Held* h = held(voice)) h->volume = std::clamp(volume, 0.0f, 1.0f);
    return;
  }
  if (const VoiceId v = voice_of(voice)) backend().set_volume(v, volume);
}

void AudioSystem::set_master_volume(float volume) {
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (backend_) backend_->set_master_volume(master_volume_);  // else applied once it is open
}

// From the second frame on this sets the opening going, and in a later frame open() finds it
// finished and starts the held sounds, even if nobody calls play() again.
void AudioSystem::begin_frame(Scene& scene) {
  // The first frame is on screen: the device may open now without slowing it.
  if (scene.engine().time().frame > 1) start_opening();
  // A device still opening keeps its own time; only the silent backend counts frames.
  if (open()) backend_->advance(scene.engine().time().unscaled_delta);
}

void AudioSystem::dump(nlohmann::json& dump) {
  auto& sounds = dump["sounds"];
  // Keeps a list the caller has already prepared and makes one only when it is absent.
  if (!sounds.is_array()) sounds = nlohmann::json::array();
  for (const SoundRequest& r : requests_)
    sounds.push_back({{"frame", r.frame},
                      {"object", r.object},
                      {"clip", r.clip},
                      {"kind", play_kind_name(r.kind)},
                      {"volume", r.volume}});
  requests_.clear();
}

}  // namespace pf

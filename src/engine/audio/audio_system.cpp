#include "engine/audio/audio_system.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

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

static std::unique_ptr<AudioBackend> make_backend(bool want_device) {
  if (want_device) {
    if (auto mixer = MixerBackend::open()) return mixer;
  } else {
    spdlog::info("audio: no sound device for this run; sounds are recorded, not heard");
  }
  return std::make_unique<SilentBackend>();
}

AudioSystem::AudioSystem(bool want_device) {
  if (want_device)
    opening_ = std::async(std::launch::async, [] {
      auto backend = make_backend(true);
      SDL_TLSCleanup();  // SDL keeps an error buffer for every thread that calls it; this one ends here
      return backend;
    });
  else
    backend_ = make_backend(false);
}

AudioSystem::~AudioSystem() {
  if (opening_.valid()) opening_.wait();  // the mixer is closed on this thread, after its opening
}

AudioBackend& AudioSystem::backend() const {
  if (!backend_) {
    backend_ = opening_.get();
    backend_->set_master_volume(master_volume_);
  }
  return *backend_;
}

bool AudioSystem::device_wanted(bool has_window) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return has_window || (driver && *driver);
}

std::optional<int> AudioSystem::sound(const Object& source, const std::string& name) {
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  // Decided once per name: a sound that cannot be had is reported once, not on every play.
  std::optional<int> loaded;
  const auto* catalog = source.engine().systems().find<AssetCatalog>();
  const auto file = catalog ? catalog->file(AssetKind::Sound, name) : std::nullopt;
  if (!file) {
    spdlog::error(
        "audio: no sound named \"{}\" (sounds/{}.wav or music/{}.wav in the asset folders); it plays nothing",
        name, name, name);
  } else {
    std::string why;
    loaded = backend().load(*file, why);
    if (!loaded) spdlog::error("audio: {}: not a usable sound ({}); it plays nothing", file->string(), why);
  }
  sounds_.emplace(name, loaded);
  return loaded;
}

VoiceId AudioSystem::play(const Object& source, const SoundRef& clip, float volume, PlayKind kind,
                          bool loop) {
  if (clip.empty()) return 0;
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (requests_.size() >= kMaxRequestsKept)
    requests_.erase(requests_.begin(), requests_.begin() + kMaxRequestsKept / 2);
  requests_.push_back({source.engine().time().frame, source.path(), clip.name, kind, volume});
  const auto s = sound(source, clip.name);
  if (!s) return 0;
  return kind == PlayKind::Music ? backend().play_music(*s, volume) : backend().play(*s, volume, loop);
}

void AudioSystem::stop(VoiceId voice) {
  if (voice != 0) backend().stop(voice);
}

void AudioSystem::set_master_volume(float volume) {
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (backend_) backend_->set_master_volume(master_volume_);  // else applied once it is open
}

void AudioSystem::begin_frame(Scene& scene) {
  // A device still opening keeps its own time; only the silent backend counts frames.
  if (backend_) backend_->advance(scene.engine().time().unscaled_delta);
}

void AudioSystem::dump(nlohmann::json& dump) {
  auto& sounds = dump["sounds"];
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

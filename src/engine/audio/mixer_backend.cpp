#include "engine/audio/mixer_backend.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer_library.hpp"

namespace pf {

// ALSA prints its own lines on standard error when a device cannot be opened; the game says what
// happened in one line of its own instead. The library is the one SDL loads for its ALSA driver;
// when the system has none there is nothing to quiet.
static void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

static void keep_alsa_quiet() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(ErrorHandler);
  static void* alsa = SDL_LoadObject("libasound.so.2");
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"))) set(quiet_alsa);
}

static constexpr int kRate = 44100;
static constexpr int kChunkFrames = 1024;
static constexpr int kFirstChannels = 32;
static constexpr int kMaxChannels = 256;
static constexpr int kMusicChannel = 0;
// A voice id holds its channel in its low bits and a serial above them, so ids are never reused.
static constexpr int kChannelBits = 12;
static constexpr VoiceId kChannelMask = (VoiceId{1} << kChannelBits) - 1;

// SDL_mixer has one output per process.
static bool g_mixer_open = false;
// Its functions, once it has been loaded (the first open).
static const MixerLibrary* g_mix = nullptr;

static int mix_volume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Starts SDL audio and the mixer, on a given driver or on SDL's own choice; says why not when it cannot.
static bool open_on(const char* driver, std::string& why) {
  keep_alsa_quiet();
  // The override outranks SDL_AUDIODRIVER for this one start; the environment is left as it was.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!started) {
    why = SDL_GetError();
    return false;
  }
  if (g_mix->OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

std::unique_ptr<MixerBackend> MixerBackend::open() {
  if (g_mixer_open) {
    spdlog::info("audio: the mixer is already in use in this process; these sounds are silent");
    return nullptr;
  }
  std::string why;
  g_mix = mixer_library(why);
  if (!g_mix) {
    spdlog::info("audio: {}; sounds are silent", why);
    return nullptr;
  }
  if (open_on(nullptr, why)) {
    const char* driver = SDL_GetCurrentAudioDriver();
    spdlog::info("audio: SDL2_mixer on the {} driver", driver ? driver : "unknown");
    return std::unique_ptr<MixerBackend>(new MixerBackend(driver ? driver : "unknown"));
  }
  const char* asked = SDL_getenv("SDL_AUDIODRIVER");
  if (!(asked && SDL_strcasecmp(asked, "dummy") == 0)) {
    std::string dummy_why;
    if (open_on("dummy", dummy_why)) {
      spdlog::info("audio: no sound device ({}); mixing on SDL's dummy audio driver", why);
      return std::unique_ptr<MixerBackend>(new MixerBackend("dummy"));
    }
    why += "; dummy driver: " + dummy_why;
  }
  spdlog::info("audio: no sound device ({}); sounds are silent", why);
  return nullptr;
}

MixerBackend::MixerBackend(std::string driver) : driver_(std::move(driver)) {
  g_mixer_open = true;
  const int n = g_mix->AllocateChannels(kFirstChannels);
  g_mix->ReserveChannels(1);  // the music's channel is never handed out for sounds
  channels_.assign(static_cast<size_t>(n), 0);
}

MixerBackend::~MixerBackend() {
  // Nothing may sound from a chunk once it is freed.
  g_mix->HaltChannel(-1);
  g_mix->HaltMusic();
  for (Mix_Chunk* c : chunks_) g_mix->FreeChunk(c);
  for (Mix_Music* m : musics_) g_mix->FreeMusic(m);
  g_mix->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixer_open = false;
}

std::string MixerBackend::name() const {
  return "SDL2_mixer on the " + driver_ + " driver";
}

std::optional<int> MixerBackend::load(const std::filesystem::path& file, std::string& error) {
  Mix_Chunk* chunk = g_mix->LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
  if (!chunk) {
    error = SDL_GetError();
    return std::nullopt;
  }
  chunks_.push_back(chunk);
  return static_cast<int>(chunks_.size() - 1);
}

std::optional<int> MixerBackend::load_music(const std::filesystem::path& file, std::string& error) {
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  Mix_Music* music = source ? g_mix->LoadMUS_RW(source, 1) : nullptr;
  if (!music) {
    error = SDL_GetError();
    return std::nullopt;
  }
  musics_.push_back(music);
  return static_cast<int>(musics_.size() - 1);
}

bool MixerBackend::grow_channels() {
  if (channels_.size() >= kMaxChannels) return false;
  const int n = g_mix->AllocateChannels(static_cast<int>(std::min<size_t>(channels_.size() * 2, kMaxChannels)));
  channels_.resize(static_cast<size_t>(n), 0);
  return true;
}

VoiceId MixerBackend::start(int channel, int sound, float volume, int loops) {
  // The volume is set on a silent channel before the sound starts on it, so no sample is mixed
  // at the channel's old volume; only this thread starts channels, so a silent one stays free.
  g_mix->Volume(channel, mix_volume(volume));
  if (g_mix->PlayChannelTimed(channel, chunks_.at(static_cast<size_t>(sound)), loops, -1) < 0) {
    spdlog::error("audio: cannot start a sound: {}", SDL_GetError());
    return 0;
  }
  const VoiceId id = (next_++ << kChannelBits) | static_cast<VoiceId>(channel);
  channels_[static_cast<size_t>(channel)] = id;
  return id;
}

VoiceId MixerBackend::play(int sound, float volume, bool loop) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (size_t ch = kMusicChannel + 1; ch < channels_.size(); ++ch)
      if (!g_mix->Playing(static_cast<int>(ch)))
        return start(static_cast<int>(ch), sound, volume, loop ? -1 : 0);
    if (!grow_channels()) break;
  }
  if (!channels_exhausted_logged_) {
    spdlog::warn("audio: all {} channels are sounding; further sounds are dropped while they do",
                 channels_.size());
    channels_exhausted_logged_ = true;
  }
  return 0;
}

VoiceId MixerBackend::play_music(int music, float volume) {
  g_mix->HaltMusic();
  music_volume_ = std::clamp(volume, 0.0f, 1.0f);
  apply_music_volume();
  if (g_mix->PlayMusic(musics_.at(static_cast<size_t>(music)), -1) != 0) {
    spdlog::error("audio: cannot start the music: {}", SDL_GetError());
    channels_[kMusicChannel] = 0;
    return 0;
  }
  const VoiceId id = (next_++ << kChannelBits) | static_cast<VoiceId>(kMusicChannel);
  channels_[kMusicChannel] = id;
  return id;
}

void MixerBackend::apply_music_volume() const {
  g_mix->VolumeMusic(mix_volume(music_volume_ * master_volume_));
}

int MixerBackend::channel_of(VoiceId voice) const {
  const size_t ch = static_cast<size_t>(voice & kChannelMask);
  return voice != 0 && ch < channels_.size() && channels_[ch] == voice ? static_cast<int>(ch) : -1;
}

void MixerBackend::stop(VoiceId voice) {
  const int ch = channel_of(voice);
  if (ch < 0) return;
  if (ch == kMusicChannel)
    g_mix->HaltMusic();
  else
    g_mix->HaltChannel(ch);
  channels_[static_cast<size_t>(ch)] = 0;
}

bool MixerBackend::playing(VoiceId voice) const {
  const int ch = channel_of(voice);
  if (ch == kMusicChannel) return g_mix->PlayingMusic() != 0;
  return ch >= 0 && g_mix->Playing(ch) != 0;
}

void MixerBackend::set_volume(VoiceId voice, float volume) {
  const int ch = channel_of(voice);
  if (ch == kMusicChannel) {
    music_volume_ = std::clamp(volume, 0.0f, 1.0f);
    apply_music_volume();
  } else if (ch >= 0) {
    g_mix->Volume(ch, mix_volume(volume));
  }
}

void MixerBackend::set_master_volume(float volume) {
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
  g_mix->MasterVolume(mix_volume(master_volume_));
  apply_music_volume();
}

int MixerBackend::voices_playing() const {
  return g_mix->Playing(-1) + (g_mix->PlayingMusic() != 0 ? 1 : 0);
}

}  // namespace pf

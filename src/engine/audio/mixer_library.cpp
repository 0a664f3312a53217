/*
 * Looks SDL2_mixer up at run time and fills a table of function pointers from it. The first call
 * of mixer_library() runs load(), which opens the first library name SDL accepts and then has
 * find() resolve one symbol after another. The outcome, good or bad, stays in a static, so later
 * calls only read it back.
 */
#include "engine/audio/mixer_library.hpp"

namespace pf {

namespace {

// The library's name on each platform SDL runs on.
constexpr const char* kNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib",
                                  "SDL2_mixer.dll"};

struct Loaded {
  MixerLibrary functions;
  bool ok = false;
  std::string why;
};

template <class F>
bool find(void* library, const char* name, F& to, std::string& why) {
  to = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  if (!to) why = std::string("SDL2_mixer has no ") + name;
  return to != nullptr;
}

Loaded load() {
  Loaded l;
  void* library = nullptr;
  for (const char* name : kNames)
    if ((library = SDL_LoadObject(name))) break;
  if (!library) {
    l.why = std::string("SDL2_mixer cannot be loaded: ") + SDL_GetError();
    return l;
  }
  MixerLibrary& m = l.functions;
  std::string& why = l.why;
  // The chain stops at the first symbol that is lacking: why names that one, the pointers after it
  // stay null, and ok stays false, so a partly filled table is never handed out.
  l.ok = find(library, "Mix_OpenAudio", m.OpenAudio, why) && find(library, "Mix_CloseAudio", m.CloseAudio, why) &&
         find(library, "Mix_AllocateChannels", m.AllocateChannels, why) &&
         find(library, "Mix_ReserveChannels", m.ReserveChannels, why) &&
         find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW, why) && find(library, "Mix_FreeChunk", m.FreeChunk, why) &&
         find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed, why) &&
         find(library, "Mix_HaltChannel", m.HaltChannel, why) && find(library, "Mix_Playing", m.Playing, why) &&
         find(library, "Mix_Volume", m.Volume, why) && find(library, "Mix_MasterVolume", m.MasterVolume, why) &&
         find(library, "Mix_LoadMUS_RW", m.LoadMUS_RW, why) && find(library, "Mix_FreeMusic", m.FreeMusic, why) &&
         find(library, "Mix_PlayMusic", m.PlayMusic, why) && find(library, "Mix_HaltMusic", m.HaltMusic, why) &&
         find(library, "Mix_PlayingMusic", m.PlayingMusic, why) &&
         find(library, "Mix_VolumeMusic", m.VolumeMusic, why);
  // The library stays loaded for the rest of the run: chunks and the device live in it.
  return l;
}

}  // namespace

const MixerLibrary* mixer_library(std::string& why) {
  // A static local is initialized once even when threads arrive together; a failed load is kept as
  // well, not tried again.
  static const Loaded loaded = load();
  if (!loaded.ok) why = loaded.why;
  return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace pf

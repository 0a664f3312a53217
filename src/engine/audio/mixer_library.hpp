#pragma once
// SDL2_mixer, loaded the first time a run opens a sound device rather than linked into the
// program: a run without sound (headless, the tests, the benchmarks) never maps it, nor the codec
// libraries it brings (FLAC, Opus, MP3, MOD, MIDI with its synthesizer, and theirs), some 4.5 MB
// resident for nothing. Loaded through SDL's own loader, which every platform of SDL has.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace pf {

// The functions of SDL2_mixer the game calls.
struct MixerLibrary {
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunk_size) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*AllocateChannels)(int channels) = nullptr;
  int (*ReserveChannels)(int channels) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int free_source) = nullptr;
  void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
  int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
  int (*HaltChannel)(int channel) = nullptr;
  int (*Playing)(int channel) = nullptr;
  int (*Volume)(int channel, int volume) = nullptr;
  int (*MasterVolume)(int volume) = nullptr;
  Mix_Music* (*LoadMUS_RW)(SDL_RWops* source, int free_source) = nullptr;
  void (*FreeMusic)(Mix_Music* music) = nullptr;
  int (*PlayMusic)(Mix_Music* music, int loops) = nullptr;
  int (*HaltMusic)() = nullptr;
  int (*PlayingMusic)() = nullptr;
  int (*VolumeMusic)(int volume) = nullptr;
};

// The library, loaded on the first call and kept; null, with `why` saying so, when it cannot be
// found or lacks a function (every later call says the same).
const MixerLibrary* mixer_library(std::string& why);

}  // namespace pf

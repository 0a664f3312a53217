/*
 * Passes a scene object's sound requests to the engine's AudioSystem, looked up anew on each call,
 * and remembers the voice ids it gets back. voice_ is the single voice of play(), while one_shots_
 * holds those laid over it. stop() ends both kinds, and disabling or destroying the source goes
 * through it.
 */
#include "engine/audio/audio_source.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/core/data_error.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace pf {

void AudioSource::describe(Describer<AudioSource>& d) {
  d.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("play_on_awake", &AudioSource::play_on_awake)
      .field("music", &AudioSource::music);
  d.op("play", &AudioSource::play).op("stop", &AudioSource::stop);
}

void AudioSource::fields_applied() {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(volume >= 0 && volume <= 1)) throw DataError("volume must be between 0 and 1");
}

AudioSystem* AudioSource::audio_for_play() const {
  // A source on an inactive object would sound with nothing left to stop it when it is disabled.
  if (!object().active_in_hierarchy()) {
    spdlog::warn("audio: \"{}\" is inactive; its source plays nothing", object().path());
    return nullptr;
  }
  auto* a = engine().systems().find<AudioSystem>();
  if (!a) spdlog::debug("audio: no audio system; \"{}\" plays nothing", object().path());
  return a;
}

void AudioSource::forget_ended() {
  const AudioSystem* a = engine().systems().find<AudioSystem>();
  // Without an audio system nothing can be sounding, so all ids are dropped.
  std::erase_if(one_shots_, [a](VoiceId v) { return !a || !a->is_playing(v); });
}

void AudioSource::play() {
  AudioSystem* a = audio_for_play();
  if (!a) return;
  // The old voice must stop before its id is overwritten, or this source could no longer reach it.
  // An id of 0 is ignored by the system.
  a->stop(voice_);
  voice_ = a->play(object(), clip, volume, music ? PlayKind::Music : PlayKind::Play, loop || music);
}

void AudioSource::stop() {
  AudioSystem* a = engine().systems().find<AudioSystem>();
  if (!a) return;
  a->stop(voice_);
  voice_ = 0;
  for (VoiceId v : one_shots_) a->stop(v);
  one_shots_.clear();
}

void AudioSource::play_one_shot(const SoundRef& sound, float volume_scale) {
  AudioSystem* a = audio_for_play();
  if (!a) return;
  // Pruning at each new one-shot keeps the list from growing with every sound ever played.
  forget_ended();
  // A one-shot is never louder than its source: volume 0.5 with scale 0.4 gives 0.2, and a scale
  // of 3 counts as 1.
  const VoiceId v =
      a->play(object(), sound, volume * std::clamp(volume_scale, 0.0f, 1.0f), PlayKind::OneShot, false);
  if (v) one_shots_.push_back(v);
}

bool AudioSource::is_playing() const {
  const AudioSystem* a = engine().systems().find<AudioSystem>();
  if (!a) return false;
  return a->is_playing(voice_) ||
         std::any_of(one_shots_.begin(), one_shots_.end(), [a](VoiceId v) { return a->is_playing(v); });
}

void AudioSource::set_clip(const SoundRef& sound) {
  if (sound == clip) return;
  clip = sound;
  // Only play()'s voice ends here; one-shots play on.
  if (AudioSystem* a = engine().systems().find<AudioSystem>()) a->stop(voice_);
  voice_ = 0;
}

void AudioSource::set_volume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  // One-shots already sounding keep the volume they were started with.
  if (AudioSystem* a = engine().systems().find<AudioSystem>()) a->set_volume(voice_, volume);
}

void AudioSource::on_enable() {
  if (play_on_awake && !clip.empty()) play();
}

void AudioSource::on_disable() {
  stop();
}

// Disabling already stopped an active object's voices; stopping again here keeps the rule in one
// place should a voice ever be started another way.
void AudioSource::on_destroy() {
  stop();
}

}  // namespace pf

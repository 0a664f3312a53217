#pragma once
// A sound source on an object: plays its clip (from the start, once or looping, or as the music),
// stops it, and plays other clips once over it. The source stops all it plays when its object
// is disabled or destroyed. Without an AudioSystem in the engine it plays nothing.

#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

namespace pf {

class AudioSystem;

class AudioSource : public Component {
 public:
  // Scene fields and the "play" and "stop" operations.
  static void describe(Describer<AudioSource>& d);

  SoundRef clip;              // the sound play() starts
  float volume = 1;           // 0..1
  bool loop = false;          // play() repeats the clip until stopped
  bool play_on_awake = true;  // play() when the object becomes active
  bool music = false;         // play() starts the clip as the music: one stream at a time, looping

  // Rejects a volume outside 0..1.
  void fields_applied();

  // Plays the clip from its start, replacing what this source's play() started before.
  void play();
  // Stops what this source plays, its one-shots included.
  void stop();
  // Plays a clip once over whatever the source plays, at the source's volume times `volume_scale` (0..1).
  void play_one_shot(const SoundRef& sound, float volume_scale = 1);
  // True while anything this source started sounds.
  bool is_playing() const;
  // Sets the clip play() starts; a different clip stops what play() started.
  void set_clip(const SoundRef& sound);
  // Sets the volume (0..1), for what plays now as well.
  void set_volume(float v);

  // Plays the clip when play_on_awake is set.
  void on_enable() override;
  // Stops everything the source plays.
  void on_disable() override;
  // Stops everything the source plays, so no voice outlives it.
  void on_destroy() override;

 private:
  AudioSystem* audio_for_play() const;
  void forget_ended();

  VoiceId voice_ = 0;               // started by play()
  std::vector<VoiceId> one_shots_;  // started by play_one_shot(), pruned as they end
};

}  // namespace pf

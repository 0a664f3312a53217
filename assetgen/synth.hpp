#pragma once

#include <cstdint>
#include <vector>

namespace pinfall::assetgen {

// Sample rate of every generated sound.
inline constexpr int kSampleRate = 44100;

// A mono block of samples in about -1..1.
using Signal = std::vector<float>;

// The number of samples in `seconds`.
int samples_for(double seconds);

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
float midi_hz(float note);

// Oscillator shapes.
enum class Wave { kSine, kTriangle, kSquare, kSaw };

// Attack, decay and release in seconds; sustain as a level in 0..1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
};

// One oscillator note; the pitch glides from `hz` to `end_hz` (0 = no glide) over the note.
struct Tone {
  float hz = 440.0f;
  float seconds = 0.5f;  // how long the key is held; the release follows
  Wave wave = Wave::kSine;
  Envelope envelope;
  float end_hz = 0.0f;
  float vibrato_hz = 0.0f;
  float vibrato_semitones = 0.0f;
  float duty = 0.5f;  // square waves only
};

// The tone, including its release tail. Band-limited enough for soft game sounds: the square and saw
// are smoothed with a gentle low-pass by the caller where they would buzz.
Signal tone(const Tone& t);

// A struck bell or chime: a few partials that die away, higher ones faster.
Signal bell(float hz, float seconds, float brightness = 1.0f);

// A damped knock of wood: a few inharmonic modes and a tiny burst of noise.
Signal knock(float hz, float seconds, std::uint64_t seed);

// White noise.
Signal noise(float seconds, std::uint64_t seed);

// Multiplies by an exponential decay with time constant `tau` seconds after a short `attack`.
void decay(Signal& s, float tau, float attack = 0.002f);
// Multiplies by a swell that rises from silence and falls back to it over the whole signal:
// gain * sin(pi t / length)^power.
void arch(Signal& s, float power, float gain = 1.0f);

// One-pole low-pass at `hz`.
void lowpass(Signal& s, float hz);
// One-pole high-pass at `hz`.
void highpass(Signal& s, float hz);
// A resonant band-pass whose centre moves from `from_hz` to `to_hz` over the signal.
void bandpass(Signal& s, float from_hz, float to_hz, float q);

// Adds `src` times `gain` into `dst` starting at `at_seconds`; grows `dst` as needed unless `wrap`,
// in which case the part past the end comes back at the start (for seamless loops).
void mix_into(Signal& dst, const Signal& src, double at_seconds, float gain, bool wrap = false);

// Scales so the largest magnitude is `peak_dbfs` decibels below full scale.
void normalise(Signal& s, float peak_dbfs);

// Short fades at both ends, so playback never starts or stops with a click.
void fade_ends(Signal& s, float in_seconds, float out_seconds);

}  // namespace pinfall::assetgen

/*
 * Makes and shapes mono sample buffers for the sound recipes. Generators such as tone(), bell()
 * and knock() return a new signal; the filters and envelopes change one in place; mix_into()
 * layers one over another, and normalise() and fade_ends() suit a finished mix. No state is kept
 * between calls: oscillator phases and filter memories start afresh each time, and noise depends
 * only on its seed. Times are in seconds and become sample counts through samples_for().
 */
#include "synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "rng.hpp"

namespace pinfall::assetgen {

static constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

int samples_for(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

float midi_hz(float note) {
  // Twelve semitones double the frequency from note 69 at 440 Hz, so 81 gives 880 Hz. Fractions
  // are allowed and give pitches between the keys.
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

static float oscillate(Wave wave, float phase, float duty) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(kTwoPi * phase);
    case Wave::kTriangle:
      // Rises from -1 at phase 0 to 1 at 0.5 and falls back. The phase must stay within 0..1,
      // which tone() ensures.
      return 1.0f - 4.0f * std::abs(phase - 0.5f);
    // Shifted so a narrow pulse carries no DC offset into the mix.
    case Wave::kSquare:
      // With duty 0.25 the levels are 1.5 for a quarter of the cycle and -0.5 for the rest, which
      // average to zero.
      return (phase < duty ? 1.0f : -1.0f) + 1.0f - 2.0f * duty;
    case Wave::kSaw:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// The strict comparisons skip a stage of zero length, so its division is never reached.
static float envelope_at(const Envelope& e, float t, float held) {
  auto level_while_held = [&](float u) {
    if (u < e.attack) return u / e.attack;
    if (u < e.attack + e.decay) return 1.0f - (1.0f - e.sustain) * (u - e.attack) / e.decay;
    return e.sustain;
  };
  if (t < held) return level_while_held(t);
  // The release starts from the level reached when the key is let go, so a note shorter than its
  // attack and decay does not jump to the sustain level.
  const float released = level_while_held(held);
  return e.release > 0.0f ? std::max(0.0f, released * (1.0f - (t - held) / e.release)) : 0.0f;
}

Signal tone(const Tone& t) {
  // The release is added to the held time, so the signal is longer than t.seconds.
  const float total = t.seconds + t.envelope.release;
  Signal out(static_cast<std::size_t>(samples_for(total)));
  const float end_hz = t.end_hz > 0.0f ? t.end_hz : t.hz;
  // The glide is exponential: a fixed ratio per sample while the key is held.
  const auto held = static_cast<std::size_t>(std::max(1, samples_for(t.seconds)));
  // The held-th root of the whole ratio, so `held` steps end at end_hz. At least one held sample
  // is assumed above to avoid dividing by zero.
  const double step = std::pow(static_cast<double>(end_hz) / t.hz, 1.0 / static_cast<double>(held));
  double hz = t.hz;
  float phase = 0.0f;
  // The vibrato's sine comes from a turning phasor; at a fraction of a semitone, 2^x is 1 + x ln 2.
  const double lfo_step = 2.0 * std::numbers::pi * t.vibrato_hz / kSampleRate;
  const double lfo_c = std::cos(lfo_step);
  const double lfo_s = std::sin(lfo_step);
  double lfo_x = 1.0;
  double lfo_y = 0.0;
  // The largest relative change in pitch: 0.35 semitones give about 0.02, or 2 percent either way.
  const float depth = t.vibrato_semitones / 12.0f * std::numbers::ln2_v<float>;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float f = static_cast<float>(hz) * (1.0f + depth * static_cast<float>(lfo_y));
    out[i] = oscillate(t.wave, phase, t.duty) * envelope_at(t.envelope, time, t.seconds);
    // Adding up the phase keeps the wave continuous while the pitch moves; computing it from time
    // times frequency would make it jump.
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    // The glide stops when the key is let go, so the release stays at the end pitch.
    if (i < held) hz *= step;
    const double next_x = lfo_x * lfo_c - lfo_y * lfo_s;
    lfo_y = lfo_x * lfo_s + lfo_y * lfo_c;
    lfo_x = next_x;
  }
  return out;
}

// Adds a decaying sine, computed by turning a phasor: one complex multiply per sample.
static void add_damped_sine(Signal& out, float hz, float level, float tau) {
  const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
  // The shrink per sample that brings the sine down to 1/e after tau seconds. Turning and
  // shrinking are folded into one factor, cr + i ci.
  const double r = std::exp(-1.0 / (static_cast<double>(tau) * kSampleRate));
  const double cr = r * std::cos(w);
  const double ci = r * std::sin(w);
  // The imaginary part of the phasor is the sine; it starts at zero, so the partial starts silently.
  double zr = 1.0;
  double zi = 0.0;
  for (float& x : out) {
    x += level * static_cast<float>(zi);
    const double next_r = zr * cr - zi * ci;
    zi = zr * ci + zi * cr;
    zr = next_r;
  }
}

// Sums five decaying partials. The higher ones start quieter and die sooner, so the tone mellows
// as it rings; `brightness` scales the overtones but not the fundamental.
Signal bell(float hz, float seconds, float brightness) {
  struct Partial {
    float ratio, level, life;
  };
  static constexpr std::array<Partial, 5> kPartials{{{1.0f, 1.0f, 1.0f},
                                                     {2.0f, 0.45f, 0.6f},
                                                     {3.0f, 0.22f, 0.4f},
                                                     {4.2f, 0.12f, 0.25f},
                                                     {5.4f, 0.06f, 0.15f}}};
  Signal out(static_cast<std::size_t>(samples_for(seconds)));
  for (const Partial& p : kPartials) {
    const float f = hz * p.ratio;
    // Partials close to or above half the sample rate would fold back as false low tones. At 5000
    // Hz the 4.2 partial, 21000 Hz, is dropped.
    if (f > kSampleRate * 0.45f) continue;
    add_damped_sine(out, f, p.level * (p.ratio > 1.0f ? brightness : 1.0f), seconds * 0.35f * p.life);
  }
  // With so large a tau the level hardly falls, so this call serves only for its 2 ms fade-in.
  decay(out, 1e9f, 0.002f);
  return out;
}

Signal knock(float hz, float seconds, std::uint64_t seed) {
  static constexpr std::array<std::array<float, 3>, 3> kModes{
      {{1.0f, 1.0f, 1.0f}, {2.31f, 0.5f, 0.6f}, {4.13f, 0.3f, 0.35f}}};
  Signal out(static_cast<std::size_t>(samples_for(seconds)));
  for (const auto& [ratio, level, life] : kModes) {
    add_damped_sine(out, hz * ratio, level, seconds * 0.18f * life);
  }
  Signal click = noise(0.012f, seed);
  // The noise burst is centred above the lowest mode and follows its pitch, so high and low knocks
  // keep a similar attack.
  bandpass(click, hz * 2.5f, hz * 2.0f, 1.2f);
  decay(click, 0.003f);
  mix_into(out, click, 0.0, 0.8f);
  decay(out, 1e9f, 0.001f);
  return out;
}

Signal noise(float seconds, std::uint64_t seed) {
  Rng rng(seed);
  Signal out(static_cast<std::size_t>(samples_for(seconds)));
  for (float& s : out) s = rng.range(-1.0f, 1.0f);
  return out;
}

// Multiplies in an exponential fall, 1/e after tau seconds, and a linear rise over `attack`, which
// must be above zero because the time is divided by it.
void decay(Signal& s, float tau, float attack) {
  const double k = std::exp(-1.0 / (static_cast<double>(tau) * kSampleRate));
  double level = 1.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    s[i] *= std::min(1.0f, t / attack) * static_cast<float>(level);
    level *= k;
  }
}

void arch(Signal& s, float power, float gain) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(s.size());
    // Half a sine over the signal, loudest in the middle; a higher power narrows the hump.
    s[i] *= gain * std::pow(std::sin(3.14159265f * t), power);
  }
}

void lowpass(Signal& s, float hz) {
  const float a = 1.0f - std::exp(-kTwoPi * hz / kSampleRate);
  float y = 0.0f;
  // y moves a fraction a of the way to each input, and the new y replaces the sample.
  for (float& x : s) x = y += a * (x - y);
}

void highpass(Signal& s, float hz) {
  const float a = 1.0f - std::exp(-kTwoPi * hz / kSampleRate);
  float low = 0.0f;
  for (float& x : s) {
    low += a * (x - low);
    // What is left after taking away the low-passed signal is the high part.
    x -= low;
  }
}

void bandpass(Signal& s, float from_hz, float to_hz, float q) {
  // RBJ band-pass (constant peak gain); a moving centre is followed every few samples, which is
  // smooth to the ear and spares a sin and a cos per sample.
  constexpr std::size_t kStride = 16;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  float b0 = 0.0f, a1 = 0.0f, a2 = 0.0f;
  const float n = static_cast<float>(std::max<std::size_t>(s.size(), 1));
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i % kStride == 0) {
      // Moves by equal ratios, so each octave of the sweep takes the same time. Both frequencies
      // must be above zero.
      const float hz = from_hz * std::pow(to_hz / from_hz, static_cast<float>(i) / n);
      const float w = kTwoPi * std::min(hz, kSampleRate * 0.45f) / kSampleRate;
      const float alpha = std::sin(w) / (2.0f * q);
      const float a0 = 1.0f + alpha;
      b0 = alpha / a0;
      a1 = -2.0f * std::cos(w) / a0;
      a2 = (1.0f - alpha) / a0;
    }
    const float x = s[i];
    // The b1 term is zero and b2 is -b0 in this filter, hence only two input terms. The history
    // carries over when the coefficients change, which keeps the sweep continuous.
    const float y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s[i] = y;
  }
}

// Without `wrap`, dst grows to hold all of src. With it, the length stays fixed and the tail
// continues at the front: 20 samples placed at 90 in a buffer of 100 fill 90..99 and then 0..9.
void mix_into(Signal& dst, const Signal& src, double at_seconds, float gain, bool wrap) {
  const auto start = static_cast<std::size_t>(std::max(0, samples_for(at_seconds)));
  if (!wrap && dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  // The remainder below would divide by zero.
  if (dst.empty()) return;
  std::size_t at = start % dst.size();
  for (const float x : src) {
    dst[at] += gain * x;
    if (++at == dst.size()) at = 0;
  }
}

void normalise(Signal& s, float peak_dbfs) {
  float peak = 0.0f;
  for (const float x : s) peak = std::max(peak, std::abs(x));
  // Silence has no peak to scale to and is left as it is.
  if (peak <= 0.0f) return;
  // Decibels to a plain factor: -3 dB gives a peak of about 0.708.
  const float k = std::pow(10.0f, peak_dbfs / 20.0f) / peak;
  for (float& x : s) x *= k;
}

void fade_ends(Signal& s, float in_seconds, float out_seconds) {
  // Capped at the signal's length, so a very short sound is not indexed past its end. When a fade
  // has any samples, the outermost one becomes exactly zero.
  const auto fade_in = std::min(s.size(), static_cast<std::size_t>(samples_for(in_seconds)));
  const auto fade_out = std::min(s.size(), static_cast<std::size_t>(samples_for(out_seconds)));
  for (std::size_t i = 0; i < fade_in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(fade_in);
  for (std::size_t i = 0; i < fade_out; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade_out);
}

}  // namespace pinfall::assetgen

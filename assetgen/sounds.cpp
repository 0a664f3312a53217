// Short sound effects: mono, 44.1 kHz, peaks at -3 dBFS, short fades at both ends.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "recipes.hpp"
#include "rng.hpp"
#include "synth.hpp"

namespace pinfall::assetgen {

namespace {

// Pins knocking into each other and onto the deck: many wooden knocks, dense at first, thinning out.
Signal clatter(float seconds, int knocks, float loudness, std::uint64_t seed) {
  Rng rng(seed);
  Signal out(static_cast<std::size_t>(samples_for(seconds)));
  for (int i = 0; i < knocks; ++i) {
    const float u = rng.uniform();
    // Squaring u crowds the knocks towards the start: over one second, u = 0.5 lands at 0.19 s,
    // not halfway. The 0.25 s held back leaves room for the longest knock, 0.22 s, to end within
    // the signal.
    const float at = (seconds - 0.25f) * u * u;
    // The same u lowers the level, so late knocks are also the quiet ones, down to 0.3 of the
    // loudness before the random factor.
    const float level = loudness * (1.0f - 0.7f * u) * rng.range(0.5f, 1.0f);
    mix_into(out, knock(rng.range(480.0f, 1150.0f), rng.range(0.12f, 0.22f), rng.next()), at, level);
    // Every fourth knock also gets a low thud that drops in pitch, for the weight of a pin meeting
    // the deck.
    if (i % 4 == 0) {
      Tone thud{rng.range(70.0f, 120.0f), 0.04f, Wave::kSine, {0.002f, 0.05f, 0.0f, 0.0f}};
      thud.end_hz = thud.hz * 0.6f;
      mix_into(out, tone(thud), at, level * 0.8f);
    }
  }
  Signal rattle = noise(seconds * 0.7f, seed + 1);
  bandpass(rattle, 2400.0f, 1500.0f, 0.9f);
  decay(rattle, seconds * 0.15f, 0.004f);
  mix_into(out, rattle, 0.0, 0.35f * loudness);
  return out;
}

// A rising run of chimes, each ringing on.
Signal chime_run(const std::vector<float>& notes, float step, float ring, float brightness) {
  // Starts empty and grows as notes are mixed in, so the length follows from the last note's start
  // and its longer ring.
  Signal out;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    mix_into(out, bell(midi_hz(notes[i]), last ? ring * 1.6f : ring, brightness),
             step * static_cast<float>(i), last ? 1.0f : 0.8f);
  }
  return out;
}

Signal pin_fall() {
  return clatter(1.0f, 16, 1.0f, 11);
}

Signal strike() {
  Signal out = clatter(1.8f, 28, 1.0f, 21);
  Signal crash = noise(0.8f, 22);
  bandpass(crash, 1800.0f, 900.0f, 0.7f);
  decay(crash, 0.18f, 0.003f);
  mix_into(out, crash, 0.0, 0.6f);
  // The last chime starts at 0.35 + 0.27 s and rings for 1.28 s, so the sound ends at about 1.9 s,
  // inside the two-second limit of make_sounds().
  mix_into(out, chime_run({72, 76, 79, 84}, 0.09f, 0.8f, 0.9f), 0.35, 0.9f);
  return out;
}

Signal spare() {
  return chime_run({79, 84}, 0.16f, 0.7f, 0.8f);
}

Signal game_over() {
  Signal out;
  const std::array<float, 4> notes{79, 76, 72, 67};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    // Notes start 0.26 s apart but last 0.35 s with their release, so each runs into the next. The
    // last one ends at 0.78 + 1.2 = 1.98 s; longer values would be cut by make_sounds().
    Tone t{midi_hz(notes[i]), last ? 0.6f : 0.2f, Wave::kTriangle, {0.01f, 0.1f, 0.6f, last ? 0.6f : 0.15f}};
    if (last) {
      t.vibrato_hz = 5.0f;
      t.vibrato_semitones = 0.15f;
    }
    mix_into(out, tone(t), 0.26 * static_cast<double>(i), 0.8f);
    mix_into(out, bell(midi_hz(notes[i] + 12.0f), 0.5f, 0.3f), 0.26 * static_cast<double>(i), 0.18f);
  }
  lowpass(out, 5000.0f);
  return out;
}

Signal click() {
  Signal out = tone({1500.0f, 0.004f, Wave::kSine, {0.001f, 0.02f, 0.0f, 0.0f}});
  out.resize(static_cast<std::size_t>(samples_for(0.1)));
  decay(out, 0.012f, 0.0008f);
  Signal tick = noise(0.01f, 31);
  highpass(tick, 3000.0f);
  decay(tick, 0.0015f, 0.0003f);
  mix_into(out, tick, 0.0, 0.35f);
  return out;
}

Signal swipe() {
  Signal out = noise(0.45f, 41);
  // The centre rises by equal ratios, so halfway through it is near 1058 Hz, the geometric mean.
  // The arch then makes the sweep loudest around that point.
  bandpass(out, 350.0f, 3200.0f, 1.4f);
  arch(out, 1.6f);
  return out;
}

Signal ball_roll() {
  constexpr float kSeconds = 1.4f;
  Signal out = noise(kSeconds, 51);
  lowpass(out, 180.0f);
  // A second pass steepens the slope, leaving a deeper rumble than one gentle filter would.
  lowpass(out, 180.0f);
  highpass(out, 30.0f);
  // No release, so the hum is as long as the noise and mixing it in does not lengthen the signal.
  Signal hum = tone({55.0f, kSeconds, Wave::kSine, {0.01f, 0.1f, 1.0f, 0.0f}});
  mix_into(out, hum, 0.0, 0.25f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Fades in over 0.15 s and out over the last 0.45 s; at 1.175 s the swell is down to a half.
    // The line below adds a 7 Hz wobble between 0.6 and 1.0.
    const float swell = std::min(1.0f, t / 0.15f) * std::min(1.0f, (kSeconds - t) / 0.45f);
    out[i] *= swell * (0.8f + 0.2f * std::sin(6.2831853f * 7.0f * t));
  }
  return out;
}

Signal wall_hit() {
  Tone body{110.0f, 0.05f, Wave::kSine, {0.002f, 0.2f, 0.0f, 0.0f}};
  body.end_hz = 45.0f;
  Signal out = tone(body);
  out.resize(static_cast<std::size_t>(samples_for(0.4)));
  decay(out, 0.09f, 0.002f);
  Signal thump = noise(0.08f, 61);
  lowpass(thump, 400.0f);
  decay(thump, 0.02f, 0.001f);
  mix_into(out, thump, 0.0, 1.2f);
  // Runs after the mix so that rumble below the audible range is reduced in both layers.
  highpass(out, 30.0f);
  return out;
}

Signal clock_tick() {
  Signal out = knock(1900.0f, 0.1f, 71);
  Signal tick = noise(0.01f, 72);
  bandpass(tick, 3500.0f, 3500.0f, 2.0f);
  decay(tick, 0.002f, 0.0003f);
  mix_into(out, tick, 0.0, 0.6f);
  return out;
}

Signal stage_passed() {
  Signal out = chime_run({72, 76, 79, 84, 88}, 0.09f, 0.6f, 0.7f);
  for (const float n : {72.0f, 76.0f, 79.0f}) {
    // The chord enters at 0.45 s, just after the last chime starts at 0.36 s, and sounds under its
    // ring.
    mix_into(out, tone({midi_hz(n), 0.5f, Wave::kTriangle, {0.01f, 0.2f, 0.5f, 0.3f}}), 0.45, 0.25f);
  }
  return out;
}

// A drooping brass line: a filtered saw sliding down by semitones, the last note wobbling.
Signal stage_lost() {
  Signal out;
  const std::array<float, 4> notes{67, 66, 65, 64};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    // Each note lasts 0.36 s against a spacing of 0.34 s, so the line has no gaps. The last starts
    // at 1.02 s and ends at 1.97 s, just within the two-second limit.
    Tone t{midi_hz(notes[i]), last ? 0.7f : 0.3f, Wave::kSaw, {0.03f, 0.1f, 0.8f, last ? 0.25f : 0.06f}};
    if (last) {
      t.end_hz = midi_hz(notes[i] - 0.7f);
      t.vibrato_hz = 5.5f;
      t.vibrato_semitones = 0.35f;
    }
    Signal note = tone(t);
    // Two gentle low-passes in a row take the buzz off the saw's upper harmonics.
    lowpass(note, 1100.0f);
    lowpass(note, 1400.0f);
    mix_into(out, note, 0.34 * static_cast<double>(i), 1.0f);
  }
  return out;
}

Signal basket_score() {
  Signal out = noise(0.3f, 81);
  bandpass(out, 5000.0f, 1800.0f, 1.1f);
  arch(out, 1.0f, 0.8f);
  // The bell starts while the noise sweep is still sounding and outlasts it, stretching the effect
  // to 0.99 s.
  mix_into(out, bell(midi_hz(91.0f), 0.85f, 0.6f), 0.14, 0.9f);
  mix_into(out, bell(midi_hz(96.0f), 0.6f, 0.4f), 0.2, 0.35f);
  return out;
}

Signal combo() {
  Signal out = chime_run({84, 88, 91, 96}, 0.065f, 0.45f, 1.0f);
  Rng rng(91);
  for (int i = 0; i < 8; ++i) {
    // The sparkles start from 0.05 to 0.47 s and last 0.2 s each, so they end before the final
    // chime does.
    mix_into(out, bell(rng.range(3000.0f, 6000.0f), 0.2f, 0.2f), 0.05 + 0.06 * i, 0.12f);
  }
  return out;
}

struct Effect {
  std::string_view name;
  Signal (*make)();
};

// The size must match the number of entries: a missing one would leave a null `make` that
// make_sounds() then calls.
constexpr std::array<Effect, 13> kEffects{{
    {"pin_fall", pin_fall},
    {"strike", strike},
    {"spare", spare},
    {"game_over", game_over},
    {"click", click},
    {"swipe", swipe},
    {"ball_roll", ball_roll},
    {"wall_hit", wall_hit},
    {"clock_tick", clock_tick},
    {"stage_passed", stage_passed},
    {"stage_lost", stage_lost},
    {"basket_score", basket_score},
    {"combo", combo},
}};

}  // namespace

void make_sounds(AssetWriter& out, const Font&) {
  for (const Effect& e : kEffects) {
    Signal s = e.make();
    // Effects stay short: anything ringing past two seconds is cut (the end fade hides the cut).
    s.resize(std::min(s.size(), static_cast<std::size_t>(samples_for(2.0))));
    // Comes after the cut, so the peak is measured on what is kept, and before the fades, which
    // can only lower it.
    normalise(s, -3.0f);
    fade_ends(s, 0.002f, 0.015f);
    out.sound(e.name, Audio{1, kSampleRate, std::move(s)});
  }
}

}  // namespace pinfall::assetgen

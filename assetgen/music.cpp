// The two music loops: stereo, 44.1 kHz, gentle levels. Every note is mixed into a circular buffer,
// so tails that run past the end come back at the start and the loop point is seamless.

#include <array>
#include <cmath>
#include <vector>

#include "recipes.hpp"
#include "synth.hpp"

namespace pinfall::assetgen {

namespace {

// One note of a part: when it starts and how long it lasts, in beats, and its MIDI pitch.
struct Note {
  float beat;
  float length;
  float pitch;
};

// A stereo loop of a whole number of beats at a fixed tempo.
class Loop {
 public:
  Loop(float bpm, int beats)
      : beat_seconds_(60.0f / bpm),
        left_(static_cast<std::size_t>(samples_for(beat_seconds_ * static_cast<float>(beats)))),
        right_(left_.size()) {}

  float seconds(float beats) const { return beats * beat_seconds_; }

  // Mixes a sound in at `beat`; `pan` runs from -1 (left) to 1 (right) at constant power.
  void add(const Signal& s, float beat, float gain, float pan = 0.0f) {
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    mix_into(left_, s, seconds(beat), gain * std::cos(angle), true);
    mix_into(right_, s, seconds(beat), gain * std::sin(angle), true);
  }

  // Two echoes of everything, `beats` apart, alternating sides; taps wrap around the loop.
  void echo(float beats, float gain) {
    const auto n = left_.size();
    const auto d = static_cast<std::size_t>(samples_for(seconds(beats)));
    const Signal dry_l = left_;
    const Signal dry_r = right_;
    for (std::size_t i = 0; i < n; ++i) {
      left_[i] += gain * dry_r[(i + n - d % n) % n] + gain * gain * dry_l[(i + 2 * n - (2 * d) % n) % n];
      right_[i] += gain * dry_l[(i + n - d % n) % n] + gain * gain * dry_r[(i + 2 * n - (2 * d) % n) % n];
    }
  }

  // The loop interleaved, with its peak at `peak_dbfs`.
  Audio finish(float peak_dbfs) const {
    Signal both;
    both.reserve(left_.size() * 2);
    for (std::size_t i = 0; i < left_.size(); ++i) {
      both.push_back(left_[i]);
      both.push_back(right_[i]);
    }
    normalise(both, peak_dbfs);
    return Audio{2, kSampleRate, std::move(both)};
  }

 private:
  float beat_seconds_;
  Signal left_;
  Signal right_;
};

// Instruments, each a few lines of synthesis.

Signal electric_piano(float pitch, float seconds) {
  Signal s = tone({midi_hz(pitch), seconds, Wave::kSine, {0.004f, 0.4f, 0.35f, 0.25f}});
  mix_into(s, bell(midi_hz(pitch), seconds + 0.25f, 0.25f), 0.0, 0.35f);
  return s;
}

Signal round_bass(float pitch, float seconds) {
  Signal s = tone({midi_hz(pitch), seconds, Wave::kTriangle, {0.004f, 0.15f, 0.7f, 0.06f}});
  Signal edge = tone({midi_hz(pitch), seconds, Wave::kSaw, {0.004f, 0.1f, 0.4f, 0.06f}});
  lowpass(edge, 500.0f);
  mix_into(s, edge, 0.0, 0.5f);
  return s;
}

Signal drive_bass(float pitch, float seconds) {
  Signal s = tone({midi_hz(pitch), seconds, Wave::kSaw, {0.003f, 0.08f, 0.6f, 0.04f}});
  lowpass(s, 700.0f);
  lowpass(s, 900.0f);
  return s;
}

Signal chip_lead(float pitch, float seconds, float duty) {
  Tone t{midi_hz(pitch), seconds, Wave::kSquare, {0.006f, 0.12f, 0.6f, 0.08f}};
  t.duty = duty;
  t.vibrato_hz = 5.5f;
  t.vibrato_semitones = 0.08f;
  Signal s = tone(t);
  lowpass(s, 3200.0f);
  return s;
}

Signal kick() {
  Tone t{130.0f, 0.02f, Wave::kSine, {0.002f, 0.25f, 0.0f, 0.0f}};
  t.end_hz = 45.0f;
  Signal s = tone(t);
  s.resize(static_cast<std::size_t>(samples_for(0.3)));
  decay(s, 0.12f, 0.002f);
  return s;
}

Signal snare(float seconds) {
  Signal s = noise(seconds, 501);
  bandpass(s, 2000.0f, 1600.0f, 0.8f);
  decay(s, seconds * 0.3f, 0.002f);
  Signal body = tone({190.0f, 0.02f, Wave::kTriangle, {0.002f, 0.06f, 0.0f, 0.0f}});
  mix_into(s, body, 0.0, 0.5f);
  return s;
}

Signal hat(float seconds, std::uint64_t seed) {
  Signal s = noise(seconds, seed);
  highpass(s, 7000.0f);
  decay(s, seconds * 0.25f, 0.001f);
  return s;
}

// Relaxed lounge in F major at 100 beats a minute: electric piano chords, a walking bass, soft drums
// and a chip-style melody; eight bars.
Audio menu_music() {
  Loop loop(100.0f, 32);
  // Each bar's chord (MIDI notes from low to high) and bass root.
  struct Bar {
    std::array<float, 4> chord;
    float root;
  };
  static constexpr std::array<Bar, 8> kBars{{
      {{57, 60, 64, 65}, 41},  // Fmaj7
      {{57, 60, 62, 65}, 38},  // Dm7
      {{58, 62, 65, 67}, 43},  // Gm7
      {{58, 60, 64, 67}, 36},  // C7
      {{57, 60, 64, 65}, 41},  // Fmaj7
      {{57, 60, 62, 65}, 38},  // Dm7
      {{57, 58, 62, 65}, 46},  // Bbmaj7
      {{58, 60, 64, 67}, 36},  // C7
  }};
  for (std::size_t b = 0; b < kBars.size(); ++b) {
    const float bar = 4.0f * static_cast<float>(b);
    for (const float hit : {0.0f, 2.5f}) {
      for (std::size_t k = 0; k < 4; ++k) {
        loop.add(electric_piano(kBars[b].chord[k], loop.seconds(hit == 0.0f ? 2.0f : 1.2f)), bar + hit, 0.16f,
                 -0.3f + 0.2f * static_cast<float>(k));
      }
    }
    const float root = kBars[b].root;
    const std::array<Note, 4> walk{{{0.0f, 1.4f, root},
                                    {1.5f, 0.5f, root + 12.0f},
                                    {2.0f, 1.4f, root + 7.0f},
                                    {3.5f, 0.5f, root + 10.0f}}};
    for (const Note& n : walk)
      loop.add(round_bass(n.pitch, loop.seconds(n.length * 0.9f)), bar + n.beat, 0.55f);
    for (const float k : {0.0f, 2.0f}) loop.add(kick(), bar + k, 0.6f);
    for (const float s : {1.0f, 3.0f}) loop.add(snare(0.18f), bar + s, 0.22f, 0.1f);
    for (int e = 0; e < 8; ++e) {
      // A lazy swing: off-beat eighths land a little late.
      const float at = bar + 0.5f * static_cast<float>(e) + (e % 2 == 1 ? 0.08f : 0.0f);
      loop.add(hat(0.06f, 600u + static_cast<std::uint64_t>(e)), at, e % 2 == 0 ? 0.12f : 0.08f, 0.35f);
    }
  }
  static constexpr std::array<Note, 40> kMelody{{
      {0.0f, 1.0f, 69},  {1.0f, 0.5f, 72},  {1.5f, 0.5f, 69},  {2.0f, 1.0f, 67},  {3.0f, 1.0f, 65},
      {4.0f, 0.5f, 65},  {4.5f, 0.5f, 69},  {5.0f, 1.5f, 74},  {6.5f, 0.5f, 72},  {7.0f, 1.0f, 69},
      {8.0f, 1.0f, 70},  {9.0f, 0.5f, 69},  {9.5f, 0.5f, 67},  {10.0f, 1.0f, 65}, {11.0f, 1.0f, 62},
      {12.0f, 0.5f, 64}, {12.5f, 0.5f, 67}, {13.0f, 1.0f, 72}, {14.0f, 1.5f, 70}, {15.5f, 0.5f, 67},
      {16.0f, 1.0f, 69}, {17.0f, 0.5f, 72}, {17.5f, 1.0f, 77}, {18.5f, 0.5f, 76}, {19.0f, 1.0f, 72},
      {20.0f, 1.0f, 74}, {21.0f, 0.5f, 72}, {21.5f, 0.5f, 69}, {22.0f, 1.0f, 65}, {23.0f, 1.0f, 69},
      {24.0f, 0.5f, 70}, {24.5f, 0.5f, 74}, {25.0f, 1.0f, 77}, {26.0f, 0.5f, 76}, {26.5f, 0.5f, 74},
      {27.0f, 1.0f, 72}, {28.0f, 1.0f, 70}, {29.0f, 1.0f, 67}, {30.0f, 1.0f, 64}, {31.0f, 1.0f, 67},
  }};
  for (const Note& n : kMelody)
    loop.add(chip_lead(n.pitch, loop.seconds(n.length * 0.85f), 0.25f), n.beat, 0.2f, 0.15f);
  loop.echo(0.75f, 0.28f);
  return loop.finish(-6.0f);
}

// Energetic A minor at 144 beats a minute: four-on-the-floor drums, an eighth-note bass, a sixteenth
// arpeggio and a lead that drops out for the middle four of twelve bars.
Audio timed_music() {
  Loop loop(144.0f, 48);
  struct Bar {
    std::array<float, 3> chord;
    float root;
  };
  static constexpr std::array<Bar, 4> kCycle{
      {{{69, 72, 76}, 45}, {{65, 69, 72}, 41}, {{67, 72, 76}, 48}, {{67, 71, 74}, 43}}};
  static constexpr std::array<Note, 24> kLead{{
      {0.0f, 0.5f, 69},  {0.5f, 0.5f, 72},  {1.0f, 1.0f, 76},  {2.0f, 0.5f, 74},  {2.5f, 0.5f, 72},
      {3.0f, 1.0f, 69},  {4.0f, 0.5f, 69},  {4.5f, 0.5f, 72},  {5.0f, 1.0f, 77},  {6.0f, 1.0f, 76},
      {7.0f, 0.5f, 72},  {7.5f, 0.5f, 74},  {8.0f, 0.5f, 76},  {8.5f, 0.5f, 79},  {9.0f, 0.5f, 76},
      {9.5f, 0.5f, 74},  {10.0f, 1.0f, 72}, {11.0f, 1.0f, 67}, {12.0f, 0.5f, 71}, {12.5f, 0.5f, 74},
      {13.0f, 1.0f, 79}, {14.0f, 0.5f, 77}, {14.5f, 0.5f, 76}, {15.0f, 1.0f, 74},
  }};
  for (int b = 0; b < 12; ++b) {
    const Bar& chord = kCycle[static_cast<std::size_t>(b % 4)];
    const float bar = 4.0f * static_cast<float>(b);
    for (int e = 0; e < 8; ++e) {
      const float pitch = chord.root + (e % 2 == 1 ? 12.0f : 0.0f);
      loop.add(drive_bass(pitch, loop.seconds(0.4f)), bar + 0.5f * static_cast<float>(e), 0.5f);
    }
    for (int s = 0; s < 16; ++s) {
      const float pitch = chord.chord[static_cast<std::size_t>(s % 3)] + (s % 6 >= 3 ? 12.0f : 0.0f);
      loop.add(chip_lead(pitch, loop.seconds(0.18f), 0.125f), bar + 0.25f * static_cast<float>(s),
               b >= 4 && b < 8 ? 0.12f : 0.07f, s % 2 == 0 ? -0.4f : 0.4f);
      loop.add(hat(s % 4 == 2 ? 0.12f : 0.04f, 700u + static_cast<std::uint64_t>(s)),
               bar + 0.25f * static_cast<float>(s), s % 2 == 0 ? 0.12f : 0.07f, 0.3f);
    }
    for (int k = 0; k < 4; ++k) loop.add(kick(), bar + static_cast<float>(k), 0.75f);
    for (const float s : {1.0f, 3.0f}) loop.add(snare(0.2f), bar + s, 0.3f, -0.1f);
  }
  for (const int section : {0, 8}) {
    for (const Note& n : kLead) {
      const float pitch = n.pitch + (section == 8 ? 12.0f : 0.0f);
      loop.add(chip_lead(pitch, loop.seconds(n.length * 0.8f), 0.25f),
               4.0f * static_cast<float>(section) + n.beat, 0.2f, 0.1f);
    }
  }
  loop.echo(0.75f, 0.22f);
  return loop.finish(-6.0f);
}

}  // namespace

void make_music(AssetWriter& out, const Font&) {
  out.music("music_menu", menu_music());
  out.music("music_timed", timed_music());
}

}  // namespace pinfall::assetgen

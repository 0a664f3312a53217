#pragma once
// The audio fixture scene (tests/fixtures/audio/sources.json) over a temporary asset folder holding
// sounds/beep.wav (0.25 s), music/tune.wav (0.5 s) and sounds/broken.wav (not a sound).

#include <memory>
#include <nlohmann/json.hpp>

#include "../support/headless_harness.hpp"
#include "../support/test_support.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"

namespace pf::test {

class AudioScene {
 public:
  static constexpr double kBeepSeconds = 0.25;
  static constexpr double kTuneSeconds = 0.5;

  // Writes the sounds; the engine gets an AudioSystem asking for a device or not.
  explicit AudioScene(bool want_device);
  // The same with an output opened by `open_device`, its opening started when `when` says.
  explicit AudioScene(std::function<std::unique_ptr<AudioBackend>()> open_device,
                      AudioSystem::OpenWhen when = AudioSystem::OpenWhen::Now);

  // Loads a fixture of tests/fixtures/audio.
  bool load(std::string_view name = "sources.json") {
    return harness_.load(std::string("audio/") + std::string(name));
  }
  HeadlessHarness& harness() { return harness_; }
  AudioSystem& audio() { return *audio_; }
  AudioSource& source(std::string_view path) { return harness_.component<AudioSource>(path); }
  // The "sounds" section a state dump would show now.
  nlohmann::json sounds();

 private:
  TempDir assets_;
  HeadlessHarness harness_;
  AudioSystem* audio_ = nullptr;
};

}  // namespace pf::test

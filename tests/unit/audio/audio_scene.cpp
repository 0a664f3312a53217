/*
 * Builds the scene the audio tests run in: sound files are written to a temporary folder, a
 * headless engine is made over it, and an audio system joins it before a fixture is loaded.
 */
#include "audio_scene.hpp"

#include "engine/audio/audio_components.hpp"
#include "wav_writer.hpp"

namespace pf::test {

// The folder is filled before the catalog is made over it.
static std::filesystem::path with_sounds(const std::filesystem::path& root) {
  write_tone_wav(root / "sounds" / "beep.wav", AudioScene::kBeepSeconds);
  write_tone_wav(root / "music" / "tune.wav", AudioScene::kTuneSeconds);
  write_garbage(root / "sounds" / "broken.wav");
  return root;
}

// assets_ is declared before harness_, so its folder already exists when with_sounds fills it
// here.
AudioScene::AudioScene(bool want_device) : harness_({with_sounds(assets_.path())}) {
  register_audio_components(harness_.types());
  audio_ = &harness_.add_module(std::make_unique<AudioSystem>(want_device));
}

AudioScene::AudioScene(std::function<std::unique_ptr<AudioBackend>()> open_device, AudioSystem::OpenWhen when)
    : harness_({with_sounds(assets_.path())}) {
  register_audio_components(harness_.types());
  audio_ = &harness_.add_module(std::make_unique<AudioSystem>(std::move(open_device), when));
}

nlohmann::json AudioScene::sounds() {
  nlohmann::json dump;
  // The modules write into one object; dumping also clears the recorded requests.
  for (Module* m : harness_.engine().modules()) m->dump(dump);
  return dump["sounds"];
}

}  // namespace pf::test

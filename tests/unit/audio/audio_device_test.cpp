// The audio system's choice of output: silent when no device is wanted, SDL's dummy driver when
// no device opens, and SDL's disk driver, whose file must hold the sound that was played.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio_scene.hpp"
#include "engine/audio/silent_backend.hpp"

namespace pf::test {
namespace {

// Sets environment variables for one case and puts them back after it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AudioDevice, AHeadlessRunWantsADeviceOnlyWhenADriverIsNamed) {
  {
    ScopedEnv none("SDL_AUDIODRIVER", "");
    EXPECT_FALSE(AudioSystem::device_wanted(false));
    EXPECT_TRUE(AudioSystem::device_wanted(true));
  }
  ScopedEnv disk("SDL_AUDIODRIVER", "disk");
  EXPECT_TRUE(AudioSystem::device_wanted(false));
}

TEST(AudioDevice, WithoutADeviceWantedSoundsAreSilentAndStillRecorded) {
  AudioScene scene(false);
  ASSERT_TRUE(scene.load());
  EXPECT_FALSE(scene.audio().mixes());
  EXPECT_EQ(scene.audio().backend_name(), "silent");
  scene.source("Lane/Speaker").play();
  EXPECT_TRUE(scene.source("Lane/Speaker").is_playing());
  EXPECT_EQ(scene.sounds().size(), 2u);
}

TEST(AudioDevice, WhenNoDeviceOpensItMixesOnTheDummyDriverWithoutAnError) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  AudioScene scene(true);
  EXPECT_TRUE(scene.audio().mixes());
  EXPECT_NE(scene.audio().backend_name().find("dummy"), std::string::npos) << scene.audio().backend_name();
  EXPECT_TRUE(log.lines(spdlog::level::err).empty());
  EXPECT_EQ(count_holding(log.lines(spdlog::level::info), "dummy"), 1);
}

TEST(AudioDevice, SoundsOnTheMixerEndWithTheirObject) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  AudioScene scene(true);
  ASSERT_TRUE(scene.audio().mixes());
  ASSERT_TRUE(scene.load());
  AudioSource& looper = scene.source("Looper");
  looper.play();
  looper.play_one_shot(SoundRef{"tune"});
  scene.source("Radio").play();
  EXPECT_TRUE(looper.is_playing());
  EXPECT_EQ(scene.audio().voices_playing(), 3);
  Object& o = scene.harness().object("Looper");
  o.scene().destroy(o);
  scene.harness().run_frames(1);
  EXPECT_EQ(scene.audio().voices_playing(), 1) << "only the music of another object is left";
  // The channels are free again for new sounds.
  scene.source("Lane/Speaker").play();
  EXPECT_TRUE(scene.source("Lane/Speaker").is_playing());
}

TEST(AudioDevice, SoundsAskedForWhileTheDeviceOpensStartOnceItIsOpenAndNoFrameWaits) {
  // A device that takes as long to open as the test lets it (or 20 s, should it never be let).
  std::promise<void> let_open;
  auto opened = let_open.get_future().share();
  AudioScene scene([opened]() -> std::unique_ptr<AudioBackend> {
    opened.wait_for(std::chrono::seconds(20));
    return std::make_unique<SilentBackend>();
  });
  LogCapture log;
  ASSERT_TRUE(scene.load());  // the Jukebox's music is asked for on awake
  scene.harness().run_frames(3);
  AudioSource& speaker = scene.source("Lane/Speaker");
  AudioSource& looper = scene.source("Looper");
  speaker.play();
  looper.play();
  looper.stop();
  scene.source("Radio").play();  // the one music: the Jukebox's is replaced before it started
  speaker.play_one_shot(SoundRef{"missing"});
  scene.harness().run_frames(2);
  EXPECT_FALSE(scene.audio().open()) << "the frames ran while the device was opening";
  EXPECT_TRUE(speaker.is_playing());
  EXPECT_FALSE(looper.is_playing());
  EXPECT_FALSE(scene.source("Jukebox").is_playing());
  EXPECT_TRUE(scene.source("Radio").is_playing());
  const auto errors = log.lines(spdlog::level::err);
  ASSERT_EQ(errors.size(), 1u) << "a missing sound is told at once";
  EXPECT_NE(errors[0].find("no sound named \"missing\""), std::string::npos) << errors[0];

  let_open.set_value();
  for (int i = 0; i < 2000 && !scene.audio().open(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    scene.harness().run_frames(1);
  }
  ASSERT_TRUE(scene.audio().open());
  EXPECT_EQ(scene.audio().voices_playing(), 2) << "the beep and the radio's music";
  EXPECT_TRUE(speaker.is_playing());
  EXPECT_TRUE(scene.source("Radio").is_playing());
  EXPECT_FALSE(scene.source("Jukebox").is_playing());
  speaker.stop();
  EXPECT_FALSE(speaker.is_playing()) << "a held voice is stopped through the voice it became";
  EXPECT_EQ(scene.audio().voices_playing(), 1);
  EXPECT_EQ(scene.sounds().size(), 5u) << "every request recorded, held or not";
}

TEST(AudioDevice, AWindowsDeviceStartsOpeningOnlyOnceTheFirstFrameIsDrawn) {
  // Loading the mixer holds the dynamic loader the window's GL set-up needs: nothing of it may run
  // before the first frame is on screen; the music asked for on awake waits for it and then plays.
  std::atomic<int> opened{0};
  AudioScene scene(
      [&opened]() -> std::unique_ptr<AudioBackend> {
        ++opened;
        return std::make_unique<SilentBackend>();
      },
      AudioSystem::OpenWhen::AfterFirstFrame);
  ASSERT_TRUE(scene.load());
  scene.harness().run_frames(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // time enough for a thread that had started
  EXPECT_EQ(opened.load(), 0) << "the device began opening before the first frame was done";
  EXPECT_TRUE(scene.source("Jukebox").is_playing()) << "held, and told as sounding";
  for (int i = 0; i < 2000 && !scene.audio().open(); ++i) {
    scene.harness().run_frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(scene.audio().open());
  EXPECT_EQ(opened.load(), 1);
  EXPECT_EQ(scene.audio().voices_playing(), 1) << "the Jukebox's music started once the device was open";
}

TEST(AudioDevice, AskingAboutTheOutputBeforeAnyFrameOpensItThen) {
  AudioScene scene([]() -> std::unique_ptr<AudioBackend> { return std::make_unique<SilentBackend>(); },
                   AudioSystem::OpenWhen::AfterFirstFrame);
  EXPECT_EQ(scene.audio().backend_name(), "silent") << "waits for an opening it starts, never for a frame";
  EXPECT_TRUE(scene.audio().open());
}

// The largest sample magnitude in a file of signed 16-bit samples, from a byte offset on.
int loudest_sample(const std::filesystem::path& file, std::uintmax_t from = 0) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int loudest = 0;
  for (auto i = static_cast<size_t>(from & ~std::uintmax_t{1}); i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[i]);
    const auto hi = static_cast<unsigned char>(bytes[i + 1]);
    const auto s = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  }
  return loudest;
}

// Runs frames until the disk driver's file holds a sample as loud as `level` (the driver writes in
// real time; a generous bound for a busy machine); the loudest found.
int wait_for_loudness(AudioScene& scene, const std::filesystem::path& file, int level) {
  int loudest = 0;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (loudest < level && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    scene.harness().run_frames(1);
    loudest = loudest_sample(file);
  }
  return loudest;
}

// Waits (within a generous bound) until the driver has written `seconds` more of 16-bit stereo at
// 44.1 kHz; the file's size then.
std::uintmax_t wait_for_seconds_written(const std::filesystem::path& file, double seconds) {
  const auto until = std::filesystem::file_size(file) + static_cast<std::uintmax_t>(seconds * 44100 * 4);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::filesystem::file_size(file) < until && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return std::filesystem::file_size(file);
}

TEST(AudioDevice, TheDiskDriverWritesTheSoundThatWasPlayed) {
  TempDir out;
  const auto file = out.path() / "mixed.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv target("SDL_DISKAUDIOFILE", file.string());
  AudioScene scene(AudioSystem::device_wanted(false));
  ASSERT_NE(scene.audio().backend_name().find("disk"), std::string::npos) << scene.audio().backend_name();
  ASSERT_TRUE(scene.load());
  // The Jukebox's music, streamed from its file: a half-scale tone at its volume of 0.8.
  EXPECT_GE(wait_for_loudness(scene, file, 12000), 12000);
  scene.source("Jukebox").stop();
  // Nothing plays: the driver writes silence. What it mixed before the stop (a busy machine may
  // let the music run a while between the load and the stop) is skipped, with a buffer's slack.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto stopped_at = std::filesystem::file_size(file);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_LT(loudest_sample(file, stopped_at), 64);

  // The sound switch at half scales the music too, which SDL_mixer leaves to the game.
  scene.audio().set_master_volume(0.5f);
  scene.source("Radio").play();
  const auto radio_from = wait_for_seconds_written(file, 0.2);
  wait_for_seconds_written(file, 0.2);
  const int radio = loudest_sample(file, radio_from);
  EXPECT_GT(radio, 6000);
  EXPECT_LT(radio, 10000) << "half of a half-scale tone";
  scene.source("Radio").stop();
  scene.audio().set_master_volume(1.0f);

  scene.source("Lane/Speaker").play();
  // The tone's amplitude is half of full scale.
  EXPECT_GE(wait_for_loudness(scene, file, 8000), 8000);
}

}  // namespace
}  // namespace pf::test

// The audio system's choice of output: silent when no device is wanted, SDL's dummy driver when
// no device opens, and SDL's disk driver, whose file must hold the sound that was played.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio_scene.hpp"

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

TEST(AudioDevice, TheDiskDriverWritesTheSoundThatWasPlayed) {
  TempDir out;
  const auto file = out.path() / "mixed.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv target("SDL_DISKAUDIOFILE", file.string());
  AudioScene scene(AudioSystem::device_wanted(false));
  ASSERT_NE(scene.audio().backend_name().find("disk"), std::string::npos) << scene.audio().backend_name();
  ASSERT_TRUE(scene.load());
  scene.source("Jukebox").stop();
  // Nothing plays: the driver writes silence. What it mixed before the stop (a busy machine may
  // let the music run a while between the load and the stop) is skipped, with a buffer's slack.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto stopped_at = std::filesystem::file_size(file);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_LT(loudest_sample(file, stopped_at), 64);

  scene.source("Lane/Speaker").play();
  // The driver writes in real time; wait (within a generous bound) until the tone is in the file.
  int loudest = 0;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (loudest < 8000 && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    scene.harness().run_frames(1);
    loudest = loudest_sample(file);
  }
  // The tone's amplitude is half of full scale.
  EXPECT_GE(loudest, 8000);
}

}  // namespace
}  // namespace pf::test

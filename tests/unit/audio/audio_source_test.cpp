// Audio sources on the silent backend: what is recorded for the state dump, how long voices
// last, the one music stream, and sounds that cannot be had.
#include <gtest/gtest.h>

#include "audio_scene.hpp"

namespace pf::test {
namespace {

using nlohmann::json;

// Frames of the headless frame time that cover `seconds`, rounded up.
int frames_for(double seconds) {
  return static_cast<int>(std::ceil(seconds / HeadlessHarness::kFrameDt));
}

// Each test gets a fresh scene with no device wanted, so a sound reaches its end by running
// frames, without real waiting.
class AudioSourceTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running on a scene that did not load.
  void SetUp() override { ASSERT_TRUE(scene_.load()) << scene_.harness().load_error(); }

  AudioScene scene_{false};
};

TEST_F(AudioSourceTest, EveryPlayRequestIsRecordedForTheDumpOnce) {
  // The music source plays on awake while the scene loads, before the first frame.
  scene_.harness().run_frames(2);
  // Two frames have run, so this request and the next carry frame 2; after one more frame the last
  // two carry 3.
  scene_.source("Lane/Speaker").play();
  scene_.source("Lane/Speaker").play_one_shot(SoundRef{"tune"}, 0.5f);
  scene_.harness().run_frames(1);
  scene_.source("Radio").play();
  scene_.source("Looper").play_one_shot(SoundRef{"nope"});

  const json expected = json::parse(R"([
    {"frame": 0, "object": "Jukebox", "clip": "tune", "kind": "music", "volume": 0.8},
    {"frame": 2, "object": "Lane/Speaker", "clip": "beep", "kind": "play", "volume": 1.0},
    {"frame": 2, "object": "Lane/Speaker", "clip": "tune", "kind": "one_shot", "volume": 0.5},
    {"frame": 3, "object": "Radio", "clip": "tune", "kind": "music", "volume": 1.0},
    {"frame": 3, "object": "Looper", "clip": "nope", "kind": "one_shot", "volume": 1.0}
  ])");
  json got = scene_.sounds();
  // Rounding to two decimals gives the parsed value back: 0.8f is about 0.80000001, times 100
  // rounds to 80, and 80 / 100 is 0.8.
  for (auto& e : got) e["volume"] = std::round(e["volume"].get<double>() * 100) / 100;  // 0.8f is not 0.8
  EXPECT_EQ(got, expected);
  // The section holds what happened since the previous dump.
  EXPECT_EQ(scene_.sounds(), json::array());
}

TEST_F(AudioSourceTest, APlayedClipSoundsForItsLengthAndLoopsUntilStopped) {
  AudioSource& once = scene_.source("Lane/Speaker");
  AudioSource& looping = scene_.source("Looper");
  once.play();
  looping.play();
  // Two frames short of the beep's length it must still sound; the three frames after that end one
  // past it.
  scene_.harness().run_frames(frames_for(AudioScene::kBeepSeconds) - 2);
  EXPECT_TRUE(once.is_playing());
  scene_.harness().run_frames(3);
  EXPECT_FALSE(once.is_playing());
  // Three more beep lengths go by, so a source still playing here must have looped.
  scene_.harness().run_frames(frames_for(3 * AudioScene::kBeepSeconds));
  EXPECT_TRUE(looping.is_playing());
  looping.stop();
  EXPECT_FALSE(looping.is_playing());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndOneShotsPlayOverIt) {
  AudioSource& speaker = scene_.source("Lane/Speaker");
  // The Jukebox has played since the load and holds a voice, so the counts below are relative to
  // it.
  const int before = scene_.audio().voices_playing();  // the music
  speaker.play();
  // Stopping three frames before the end lets the six frames run later pass the first start's end
  // by three, well within the restarted clip.
  scene_.harness().run_frames(frames_for(AudioScene::kBeepSeconds) - 3);
  speaker.play();
  EXPECT_EQ(scene_.audio().voices_playing(), before + 1) << "play() replaces what the source played";
  speaker.play_one_shot(SoundRef{"tune"});
  EXPECT_EQ(scene_.audio().voices_playing(), before + 2);
  // Past the first start's end, the restarted clip still sounds.
  scene_.harness().run_frames(6);
  EXPECT_TRUE(speaker.is_playing());
  // The one-shot outlasts the clip and keeps the source playing until it ends.
  scene_.harness().run_frames(frames_for(AudioScene::kBeepSeconds));
  EXPECT_EQ(scene_.audio().voices_playing(), before + 1);
  EXPECT_TRUE(speaker.is_playing());
  // stop() ends the one-shot too, not just what play() started, which leaves the music alone.
  speaker.stop();
  EXPECT_FALSE(speaker.is_playing());
  EXPECT_EQ(scene_.audio().voices_playing(), before);
}

TEST_F(AudioSourceTest, OneMusicStreamPlaysAtATimeAndLoops) {
  AudioSource& jukebox = scene_.source("Jukebox");
  AudioSource& radio = scene_.source("Radio");
  EXPECT_TRUE(jukebox.is_playing()) << "plays on awake";
  // Three lengths of the tune are 1.5 s, which a single pass of 0.5 s could not fill.
  scene_.harness().run_frames(frames_for(3 * AudioScene::kTuneSeconds));
  EXPECT_TRUE(jukebox.is_playing()) << "music loops";
  radio.play();
  EXPECT_FALSE(jukebox.is_playing());
  EXPECT_TRUE(radio.is_playing());
  EXPECT_EQ(scene_.audio().voices_playing(), 1);
}

struct EndCase {
  const char* name;
  void (*end)(Object&);
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class AudioSourceEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

// The ending is applied to Lane while the sounds belong to its child Speaker, so it has to reach
// down the hierarchy.
TEST_P(AudioSourceEndTest, EndingTheObjectStopsItsSounds) {
  // With the music stopped, the counts below hold the speaker's voices alone.
  scene_.source("Jukebox").stop();
  AudioSource& speaker = scene_.source("Lane/Speaker");
  speaker.set_clip(SoundRef{"tune"});
  // A looping tune does not end by itself, and the beep outlasts the single frame run below, so a
  // count of zero can come only from the object's ending.
  speaker.loop = true;
  speaker.play();
  speaker.play_one_shot(SoundRef{"beep"});
  ASSERT_EQ(scene_.audio().voices_playing(), 2);
  GetParam().end(scene_.harness().object("Lane"));
  scene_.harness().run_frames(1);
  EXPECT_EQ(scene_.audio().voices_playing(), 0);
}

// The case name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ends, AudioSourceEndTest,
                         ::testing::Values(EndCase{"Deactivated", [](Object& o) { o.set_active(false); }},
                                           EndCase{"Destroyed", [](Object& o) { o.scene().destroy(o); }}),
                         [](const auto& c) { return std::string(c.param.name); });

struct UnusableCase {
  const char* clip;
  const char* reported;  // what the error line names
};

void PrintTo(const UnusableCase& c, std::ostream* os) {
  *os << c.clip;
}

class UnusableSoundTest : public AudioSourceTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableSoundTest, LogsOneErrorAndPlaysNothing) {
  scene_.sounds();  // drops the music's request made at load
  LogCapture log;
  AudioSource& speaker = scene_.source("Lane/Speaker");
  const int before = scene_.audio().voices_playing();
  // The same bad sound is asked for three times as a one-shot and once as the source's clip; the
  // four requests together may log a single error.
  for (int i = 0; i < 3; ++i) {
    speaker.play_one_shot(SoundRef{GetParam().clip});
    scene_.harness().run_frames(1);
  }
  speaker.set_clip(SoundRef{GetParam().clip});
  speaker.play();
  EXPECT_FALSE(speaker.is_playing());
  EXPECT_EQ(scene_.audio().voices_playing(), before);
  const auto errors = log.lines(spdlog::level::err);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().reported), std::string::npos) << errors[0];
  EXPECT_EQ(scene_.sounds().size(), 4u) << "the requests are still recorded";
}

// The two cases fail at different points: nothing in the folder is called "missing", while
// "broken" is found by name but its file holds text, so the error names the file.
INSTANTIATE_TEST_SUITE_P(Sounds, UnusableSoundTest,
                         ::testing::Values(UnusableCase{"missing", "no sound named \"missing\""},
                                           UnusableCase{"broken", "broken.wav: not a usable sound"}),
                         [](const auto& c) { return std::string(c.param.clip); });

// This makes its own scene because the fixture's SetUp would already have loaded sources.json;
// here the load itself must fail, and its error has to name the file, the object and the broken
// rule.
TEST(AudioSourceFields, AVolumeOutsideZeroToOneIsRejectedWithItsPlace) {
  AudioScene scene(false);
  EXPECT_FALSE(scene.load("loud_volume.json"));
  const std::string& error = scene.harness().load_error();
  EXPECT_NE(error.find("loud_volume.json"), std::string::npos) << error;
  EXPECT_NE(error.find("\"Speaker\""), std::string::npos) << error;
  EXPECT_NE(error.find("volume must be between 0 and 1"), std::string::npos) << error;
}

}  // namespace
}  // namespace pf::test

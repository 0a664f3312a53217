// Animation clips on a fixture scene (tests/fixtures/anim): keys over scaled time, the end of a
// clip, restarts, looping, interpolation, colour, and clip files that cannot be used.
#include "engine/anim/animation.hpp"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "../support/headless_harness.hpp"
#include "../support/test_support.hpp"
#include "engine/anim/anim_components.hpp"
#include "engine/anim/animation_module.hpp"
#include "engine/core/color_target.hpp"
#include "engine/data/asset_catalog.hpp"

namespace pf::test {
namespace {

// Stands in for a screen image: the colour a clip gives it.
class Swatch : public Component, public ColorTarget {
 public:
  Vec4 color{1};
  void set_animated_color(const Vec4& rgba) override { color = rgba; }
};

// Plays a clip of its object's animation from its first frame step, as game components do.
class PlayOnStart : public Component {
 public:
  std::string clip;
  static void describe(Describer<PlayOnStart>& d) { d.field("clip", &PlayOnStart::clip); }
  void on_start() override { object().get_component<Animation>()->play(clip); }
};

// Within 1e-3, as poses come from summed frame times. The index goes into the message because a
// failure is reported on this line, not the caller's.
void expect_near(const Vec3& got, const Vec3& want) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "component " << i;
}

// The component types and the module are registered in the constructor, before SetUp() loads the
// scene that uses them. The load sits in SetUp() because the ASSERT_ macros return from the
// function and cannot be used in a constructor.
class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() : h_({HeadlessHarness::fixture("anim")}) {
    register_anim_components(h_.types());
    h_.types().add<Swatch>("Swatch");
    h_.types().add<PlayOnStart>("PlayOnStart");
    h_.add_module(std::make_unique<AnimationModule>());
  }
  void SetUp() override { ASSERT_TRUE(h_.load("anim/animated.json")) << h_.load_error(); }

  Animation& animation(std::string_view path) { return h_.component<Animation>(path); }
  Object& object(std::string_view path) { return h_.object(path); }

  HeadlessHarness h_;
};

struct SlideCase {
  const char* name;
  float time_scale;
  int frames;
  Vec3 position;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SlideCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const SlideCase& c, std::ostream* os) {
  *os << c.name;
}

class SlideTest : public AnimationTest, public ::testing::WithParamInterface<SlideCase> {};

// Clip time is frames / 60 times the scale: 60 frames at 0.5 give 0.5 s and x = 1; 45 at 2 give
// 1.5 s, half-way along the second leg at (2, 2, 0). 150 frames are 2.5 s, past the last key at 2
// s, and that key's position holds.
TEST_P(SlideTest, TheObjectFollowsTheKeysInScaledTime) {
  h_.engine().set_time_scale(GetParam().time_scale);
  animation("Mover").play("slide");
  h_.run_frames(GetParam().frames);
  expect_near(object("Mover").local_position(), GetParam().position);
}

// slide: (0,0,0) at 0 s, (2,0,0) at 1 s, (2,4,0) at 2 s, linear; frames of 1/60 s.
INSTANTIATE_TEST_SUITE_P(Times, SlideTest,
                         ::testing::Values(SlideCase{"HalfWayToTheSecondKey", 1, 30, {1, 0, 0}},
                                           SlideCase{"AtTheSecondKey", 1, 60, {2, 0, 0}},
                                           SlideCase{"HalfWayToTheLastKey", 1, 90, {2, 2, 0}},
                                           SlideCase{"AtHalfSpeed", 0.5f, 60, {1, 0, 0}},
                                           SlideCase{"AtDoubleSpeed", 2, 45, {2, 2, 0}},
                                           SlideCase{"PastTheEnd", 1, 150, {2, 4, 0}}),
                         [](const auto& c) { return std::string(c.param.name); });

// 119 frames are 1.98 s, with y at about 3.93; the 120th reaches 2 s. The last comparison is exact
// because the end must set the final key itself, not a value interpolated close to it.
TEST_F(AnimationTest, IsPlayingUntilTheEndWhenTheFinalKeyIsAppliedExactly) {
  Animation& a = animation("Mover");
  EXPECT_FALSE(a.is_playing("slide"));
  a.play("slide");
  EXPECT_TRUE(a.is_playing("slide"));
  h_.run_frames(119);
  EXPECT_TRUE(a.is_playing("slide"));
  EXPECT_LT(object("Mover").local_position().y, 4.0f);
  h_.run_frames(1);
  EXPECT_FALSE(a.is_playing("slide"));
  EXPECT_FALSE(a.is_playing());
  EXPECT_EQ(object("Mover").local_position(), Vec3(2, 4, 0));
}

// The frame in which play() is called adds no time, so the clip ends 120 frames later, in frame
// 121. Where a test calls play() before running frames, the first of them already counts 1/60 s.
TEST_F(AnimationTest, AClipPlayedDuringAFrameCountsItsTimeFromThatFrame) {
  h_.run_frames(1);  // PlayOnStart plays "slide"; this frame shows its first keys
  EXPECT_TRUE(animation("Starter").is_playing("slide"));
  EXPECT_EQ(object("Starter").local_position(), Vec3(0));
  h_.run_frames(30);
  expect_near(object("Starter").local_position(), {1, 0, 0});
  h_.run_frames(89);
  EXPECT_TRUE(animation("Starter").is_playing("slide"));
  h_.run_frames(1);
  EXPECT_FALSE(animation("Starter").is_playing("slide"));
  EXPECT_EQ(object("Starter").local_position(), Vec3(2, 4, 0));
}

// 30 frames, the hold and 30 more make 1 s of clip time and x = 2: the 200 held frames must add
// nothing, and the clip goes on from where it stood.
TEST_F(AnimationTest, ATimeScaleOfZeroHoldsTheClip) {
  animation("Mover").play("slide");
  h_.run_frames(30);
  h_.engine().set_time_scale(0);
  h_.run_frames(200);
  expect_near(object("Mover").local_position(), {1, 0, 0});
  EXPECT_TRUE(animation("Mover").is_playing("slide"));
  h_.engine().set_time_scale(1);
  h_.run_frames(30);
  expect_near(object("Mover").local_position(), {2, 0, 0});
}

TEST_F(AnimationTest, PlayRestartsTheClipFromItsStart) {
  Animation& a = animation("Mover");
  a.play("slide");
  h_.run_frames(90);
  // Restarts at 1.5 s: 30 more frames give x = 1, where a clip that ran on would be at its end,
  // (2, 4, 0).
  a.play("slide");
  h_.run_frames(30);
  expect_near(object("Mover").local_position(), {1, 0, 0});
  // A clip played after the end starts over as well.
  h_.run_frames(120);
  a.play("slide");
  h_.run_frames(1);
  expect_near(object("Mover").local_position(), {2.0f / 60, 0, 0});
}

// The 90 degrees and the scale of 2 are the object's own; they differ from the usual 0 and 1, so a
// clip that reset them would be noticed.
TEST_F(AnimationTest, APositionClipLeavesRotationAndScaleAlone) {
  animation("Mover").play("slide");
  h_.run_frames(150);
  expect_near(object("Mover").euler_angles(), {0, 90, 0});
  EXPECT_EQ(object("Mover").local_scale(), Vec3(2));
}

struct EaseCase {
  int frames;
  float linear, smooth, step;
};

void PrintTo(const EaseCase& c, std::ostream* os) {
  *os << c.frames << " frames";
}

class EaseTest : public AnimationTest, public ::testing::WithParamInterface<EaseCase> {};

// At 15 frames u is 0.25: linear gives 0.25, smooth 3 * 0.0625 - 2 * 0.015625 = 0.15625, and step
// is still 0 as its next key comes at 0.5 s. A step track holds its last key without blending, so
// it is 1 at 0.75 s and jumps to 2 at the end.
TEST_P(EaseTest, EachTrackGoesBetweenKeysByItsInterpolation) {
  animation("Easer").play();
  h_.run_frames(GetParam().frames);
  EXPECT_NEAR(object("Easer/Linear").local_position().x, GetParam().linear, 1e-3);
  EXPECT_NEAR(object("Easer/Smooth").local_position().x, GetParam().smooth, 1e-3);
  EXPECT_NEAR(object("Easer/Step").local_position().x, GetParam().step, 1e-3);
  EXPECT_EQ(object("Easer").local_position(), Vec3(0)) << "tracks drive the children they name";
}

// ease: 0 to 1 over 1 s (linear and smooth: 3u^2 - 2u^3); step: 0, then 1 from 0.5 s, then 2 at 1 s.
INSTANTIATE_TEST_SUITE_P(Times, EaseTest,
                         ::testing::Values(EaseCase{15, 0.25f, 0.15625f, 0}, EaseCase{45, 0.75f, 0.84375f, 1},
                                           EaseCase{60, 1, 1, 2}),
                         [](const auto& c) { return "After" + std::to_string(c.param.frames) + "Frames"; });

// 75 frames are 1.25 s. stop() ends the clip but leaves the pose it had reached, and playing
// another clip replaces the running one instead of adding to it.
TEST_F(AnimationTest, ALoopingClipWrapsUntilStoppedOrReplaced) {
  Animation& a = animation("Mover");
  a.play("spin");
  h_.run_frames(75);
  EXPECT_TRUE(a.is_playing("spin"));
  expect_near(object("Mover").euler_angles(), {0, 90, 0});
  a.stop();
  EXPECT_FALSE(a.is_playing("spin"));
  h_.run_frames(10);
  expect_near(object("Mover").euler_angles(), {0, 90, 0});
  a.play("spin");
  a.play("slide");
  EXPECT_FALSE(a.is_playing("spin"));
  EXPECT_TRUE(a.is_playing("slide"));
}

// There is no play() here: the clip is already running once the scene is loaded. 15 frames are
// 0.25 s, half-way, with alpha at 0.5; at 0.5 s it ends on the exact final colour.
TEST_F(AnimationTest, TheDefaultClipPlaysByItselfAndDrivesAColourTarget) {
  Animation& a = animation("Banner");
  EXPECT_TRUE(a.is_playing("fade"));
  const Swatch& swatch = h_.component<Swatch>("Banner/Glow");
  h_.run_frames(15);
  EXPECT_NEAR(swatch.color.a, 0.5f, 1e-3);
  EXPECT_NEAR(swatch.color.g, 0.5f, 1e-3);
  expect_near(object("Banner/Glow").local_scale(), {2, 2, 2});
  h_.run_frames(15);
  EXPECT_FALSE(a.is_playing("fade"));
  EXPECT_EQ(swatch.color, Vec4(1, 0.5f, 0, 1));
}

// Banner has "fade" and Mover does not: a name is looked up among the clips of that one Animation.
// A wrong name is a warning, not an exception, and the object keeps its pose.
TEST_F(AnimationTest, AClipNotAmongTheClipsIsLoggedAndNothingPlays) {
  LogCapture log;
  Animation& a = animation("Mover");
  a.play("fade");
  EXPECT_FALSE(a.is_playing());
  EXPECT_EQ(count_holding(log.lines(spdlog::level::warn), "no clip \"fade\""), 1);
  h_.run_frames(10);
  EXPECT_EQ(object("Mover").local_position(), Vec3(0));
}

// Switching the object off ends the clip at once, with no frame in between. Banner is destroyed
// while its clip is playing, so the frames that follow would step a removed animation if the
// module still held it.
TEST_F(AnimationTest, EndingTheObjectEndsItsClip) {
  animation("Mover").play("spin");
  object("Mover").set_active(false);
  EXPECT_FALSE(animation("Mover").is_playing());
  animation("Banner").play();
  Object& banner = object("Banner");
  banner.scene().destroy(banner);
  h_.run_frames(2);  // the module must not step the removed animation
  EXPECT_EQ(h_.engine().scene()->find_any("Banner"), nullptr);
}

struct BrokenCase {
  const char* clip;
  const char* problem;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.clip;
}

class BrokenClipTest : public AnimationTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenClipTest, IsReportedOnceWithItsFileAndDoesNotPlay) {
  // The note is logged at debug level, below the default info level of spdlog, so the level is
  // lowered for the capture. It is global to the process and has to be put back for the tests that
  // follow.
  const auto level = spdlog::get_level();
  spdlog::set_level(spdlog::level::debug);
  LogCapture log;
  Animation& a = animation("Mover");
  // The second play() must neither read the file again nor report it again; the count of 1 below
  // depends on that.
  for (int i = 0; i < 2; ++i) {
    a.play(GetParam().clip);
    EXPECT_FALSE(a.is_playing());
    h_.run_frames(5);
  }
  spdlog::set_level(level);
  EXPECT_EQ(object("Mover").local_position(), Vec3(0));
  // It is bad data met during the run: the program stops on it with status 3 and says it in its
  // one line; the catalog keeps it for that and notes it in the debug log, once.
  const std::string& bad = h_.engine().systems().get<AssetCatalog>().bad_data();
  EXPECT_NE(bad.find("clips/" + std::string(GetParam().clip) + ".json"), std::string::npos) << bad;
  EXPECT_NE(bad.find(GetParam().problem), std::string::npos) << bad;
  EXPECT_EQ(count_holding(log.lines(spdlog::level::debug), bad), 1) << "the file is read once";
  EXPECT_TRUE(log.lines(spdlog::level::err).empty()) << "said twice";
}

// Each problem is a piece of the message, not the whole of it. The clip name doubles as the test
// name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenClipTest,
    ::testing::Values(BrokenCase{"broken_syntax", "not valid JSON: parse error at line 5, column 1"},
                      BrokenCase{"broken_length", "needs a \"length\""},
                      BrokenCase{"broken_property", "track 1: unknown property \"colour\""},
                      BrokenCase{"broken_order", "track 1: key 3: time 0.5 comes before the previous key's"},
                      BrokenCase{"broken_arity", "track 1: key 1: must be [t, x, y, z]"},
                      BrokenCase{"broken_past_end", "key 2: time 3 is outside the clip (0 to 1)"}),
    [](const auto& c) { return std::string(c.param.clip); });

}  // namespace
}  // namespace pf::test
